#pragma once

// What the frame's tests share: a counted end-of-program hook, finding the
// program's windows, and a few rows in the data folder.

#include <QApplication>
#include <QDate>
#include <QString>
#include <QWidget>

namespace pdks::test {

// Counts the program's ends instead of ending it; restores the default at its end.
class EndCounter
{
public:
    EndCounter();
    ~EndCounter();
    int count() const { return m_count; }

private:
    int m_count = 0;
};

// The visible top-level window of the type, or nullptr.
template <class T> T *visibleWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// Closes every top-level window and deletes it with the main window, so the
// next test starts from nothing.
void closeAllWindows();

// A person row of PDKS.MDB; an invalid leave date leaves ISTENCIKISTARIHI empty.
void addPerson(qint64 dosyaNo, const QString &name, qint64 kartNo, const QDate &leaveDate = {},
               bool deleted = false);
// The one ILETISIMPARAMETRELERIT row with the model.
void setTerminalModel(const QString &model);

} // namespace pdks::test
