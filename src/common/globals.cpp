/*
 * One CurrentPerson and one Globals, built on first use; CurrentPerson::set emits changed on every
 * call.
 */
#include "common/globals.h"

namespace pdks {

CurrentPerson &CurrentPerson::instance()
{
    static CurrentPerson p;
    return p;
}

void CurrentPerson::set(qint64 dosyaNo, qint64 kartNo)
{
    m_dosyaNo = dosyaNo;
    m_kartNo = kartNo;
    emit changed(dosyaNo, kartNo);
}

Globals &globals()
{
    static Globals g;
    return g;
}

} // namespace pdks
