#pragma once

// Which persons the person lists show: the entry chosen in the main window's
// list filter (PersonFilter). The personnel window and the person search read it.

#include <QObject>

namespace pdks {

class PersonListFilter : public QObject
{
    Q_OBJECT
public:
    static PersonListFilter &instance();
    int index() const { return m_index; }
    // Emits changed() even when the index stays, so lists refill as the filter's click asks.
    void setIndex(int index);

signals:
    void changed(int index);

private:
    int m_index = 0;
};

} // namespace pdks
