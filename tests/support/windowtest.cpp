#include "windowtest.h"

#include <QAbstractButton>
#include <QDialog>

namespace pdks::test {

ModalAnswerer::ModalAnswerer(QMessageBox::StandardButton answer, int timeoutMs, int count)
{
    m_elapsed.start();
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, [=, this] {
        QWidget *w = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            m_texts << box->text();
            m_titles << box->windowTitle();
            if (auto *b = box->button(answer))
                b->click();
            else
                box->done(answer);
            if (m_texts.size() >= count)
                m_timer.stop();
        } else if (auto *dlg = qobject_cast<QDialog *>(w); dlg && answer == QMessageBox::Cancel) {
            dlg->reject();
        } else if (m_elapsed.elapsed() > timeoutMs) {
            m_timer.stop(); // never hang the run
        }
    });
    m_timer.start();
}

void typeText(QWidget *w, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace pdks::test
