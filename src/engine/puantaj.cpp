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

QList<QPair<QString, QVariant>> PUANTAJSONUCU::storedColumns() const
{
    QList<QPair<QString, QVariant>> c;
    auto put = [&c](const char *name, const QVariant &v) {
        c.append({QString::fromLatin1(name), v});
    };
    put("VT_SICILNO", VT_SICILNO);
    put("VT_KARTNO", VT_KARTNO);
    if (!VT_ISEGIRIS.isEmpty())
        put("VT_ISEGIRIS", VT_ISEGIRIS);
    put("VT_DEPARTMANKODU", VT_DEPARTMANKODU);
    put("VT_DEPARTMANADI", VT_DEPARTMANADI);
    put("VT_GRUPKODU", VT_GRUPKODU);
    put("VT_GRUPADI", VT_GRUPADI);
    put("VT_VARDIYAKODU", double(VT_VARDIYAKODU));
    put("VT_VARDIYAADI", VT_VARDIYAADI.left(30));
    for (int i = 1; i <= 10; ++i) {
        const QString punch = VT_GIRISCIKIS(i);
        if (!punch.isEmpty())
            c.append({QStringLiteral("VT_%1%2")
                          .arg(i % 2 ? QStringLiteral("GIRIS") : QStringLiteral("CIKIS"))
                          .arg((i + 1) / 2),
                      punch});
    }
    put("VT_FM1", VT_FM1());
    put("VT_FM2", VT_FM2());
    put("VT_FM3", VT_FM3());
    put("VT_NORMAL", VT_NORMAL());
    put("VT_TOPLAM", VT_TOPLAM());
    put("VT_MAZERET", VT_MAZERET);
    put("VT_MAZERETDOSYANO", VT_MAZERETDOSYANO);
    put("VT_GECKALMA", VT_GECKALMA());
    put("VT_ERKENCIKMA", VT_ERKENCIKMA());
    put("VT_BORC", VT_BORC());
    put("VT_CALISILANGUN", VT_CALISILANGUN());
    put("VT_HTGUN", VT_HTGUN());
    put("VT_UCRETLIMCGUN", VT_UCRETLIMCGUN());
    put("VT_UCRETSIZMCGUN", VT_UCRETSIZMCGUN());
    put("VT_UCRETLIMCSURE", VT_UCRETLIMCSURE());
    put("VT_UCRETSIZMCSURE", VT_UCRETSIZMCSURE());
    put("VT_MAZERETLIIKENCALISILANSURE", VT_MAZERETLIIKENCALISILANSURE());
    put("VT_MAZERETLIIKENUCRETLICALISMA", VT_MAZERETLIIKENUCRETLICALISMA());
    put("VT_MAZERETLIIKENUCRETSIZCALISMA", VT_MAZERETLIIKENUCRETSIZCALISMA());
    put("VT_VHT", VT_VHT());
    put("VT_TATILMI", VT_TATILMI);
    put("VT_STDBASLAMA",
        VT_STDBASLAMA == NO_MOMENT ? QVariant() : QVariant(isoMomentText(VT_STDBASLAMA)));
    return c;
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
