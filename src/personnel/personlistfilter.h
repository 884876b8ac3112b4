#pragma once

// The entry chosen in the main window's person-list filter, with a signal
// when it is chosen, so the personnel window refills its list.

#include "personnel/personsearch.h"

#include <QObject>

namespace pdks {

class PersonListFilter : public QObject
{
    Q_OBJECT
public:
    static PersonListFilter &instance();
    PersonFilter filter() const { return m_filter; }
    // Emits changed() even when the entry stays: choosing it refills the lists.
    void setFilter(PersonFilter filter);

signals:
    void changed(pdks::PersonFilter filter);

private:
    PersonFilter m_filter = PersonFilter::Working;
};

} // namespace pdks
