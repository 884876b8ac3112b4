#include "engine/puantaj.h"

#include "common/timefmt.h"

namespace pdks {

QString minutesTotalText(qint64 minutes)
{
    if (minutes < 0)
        return QLatin1Char('-') + minutesTotalText(-minutes);
    return QString::number(minutes / 60).rightJustified(3, QLatin1Char('0')) + QLatin1Char(':') +
           QString::number(minutes % 60).rightJustified(2, QLatin1Char('0'));
}

QString PeriodTotals::metin(Donem t) const
{
    if (m_zeroText & (1u << t))
        return QStringLiteral("0");
    const qint64 v = qint64(m_value[t]);
    return isDays(t) ? QString::number(v) : minutesTotalText(v);
}

void PeriodTotals::zeroAll()
{
    m_value.fill(0);
    m_zeroText = (1u << DONEM_COUNT) - 1;
}

void PeriodTotals::DONEMTOPLAMLARINISIFIRLA()
{
    for (int t = 0; t < DONEM_COUNT; ++t) {
        if (t == DONEMMAZERETLIIKENUCRETLICALISMA || t == DONEMMAZERETLIIKENUCRETSIZCALISMA)
            continue;
        m_value[t] = 0;
        m_zeroText |= 1u << t;
    }
}

QString PUANTAJSONUCU::VT_HESAPLANANGUN() const
{
    return computed ? showDate(day) : QString();
}

QString PUANTAJSONUCU::VT_GIRISCIKIS(int slot) const
{
    if (slot < 1 || slot > 10)
        return {};
    if (slot == 1 && outsideEmployment)
        return QStringLiteral("   ");
    return slot <= VT_HAREKETSAYISI ? momentText(hareketler[slot - 1]) : QString();
}

QString PUANTAJSONUCU::VT_MAZERETLIIKENUCRETLICALISMA() const
{
    return mcCalismaSet ? durationText(mcUcretliCalisma) : QString();
}

QString PUANTAJSONUCU::VT_MAZERETLIIKENUCRETSIZCALISMA() const
{
    return mcCalismaSet ? durationText(mcUcretsizCalisma) : QString();
}

QString PUANTAJSONUCU::VT_MAZERETBASLAMA() const
{
    return mazeretBaslama < 0 ? QString() : SAATECEVIR(mazeretBaslama);
}

QString PUANTAJSONUCU::VT_MAZERETBITIS() const
{
    return mazeretBitis < 0 ? QString() : SAATECEVIR(mazeretBitis);
}

void PUANTAJSONUCU::clearDay()
{
    PUANTAJSONUCU fresh;
    fresh.VT_STDBASLAMA = VT_STDBASLAMA;
    fresh.VT_STDBITIS = VT_STDBITIS;
    fresh.VT_SONCIKIS = VT_SONCIKIS;
    fresh.mcCalismaSet = mcCalismaSet;
    fresh.mcUcretliCalisma = mcUcretliCalisma;
    fresh.mcUcretsizCalisma = mcUcretsizCalisma;
    fresh.totals = totals;
    *this = std::move(fresh);
}

} // namespace pdks
