/*
 * Keeps one shared person-list filter choice; each setFilter stores it and emits changed.
 */
#include "personnel/personlistfilter.h"

namespace pdks {

PersonListFilter &PersonListFilter::instance()
{
    static PersonListFilter f;
    return f;
}

void PersonListFilter::setFilter(PersonFilter filter)
{
    m_filter = filter;
    emit changed(filter);
}

} // namespace pdks
