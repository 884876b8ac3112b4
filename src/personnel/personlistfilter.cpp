#include "personnel/personlistfilter.h"

namespace pdks {

PersonListFilter &PersonListFilter::instance()
{
    static PersonListFilter f;
    return f;
}

void PersonListFilter::setIndex(int index)
{
    m_index = index;
    emit changed(index);
}

} // namespace pdks
