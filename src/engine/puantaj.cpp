/*
 * Builds the text forms of one person's day results and of the period totals, and lays out the day
 * as column/value pairs for storage. PeriodTotals keeps a bitmask with one bit per Donem; a set
 * bit makes that total's text "0" until rebuildTexts clears the mask. The day's text getters
 * format seconds held in PUANTAJSONUCU's fields. clearDay resets the day results but carries over
 * the totals and the members that survive from one day to the next.
 */
#include "engine/puantaj.h"

#include "common/timefmt.h"

namespace pdks {

QString minutesTotalText(qint64 minutes)
{
    // A negative total recurses on its absolute value: -75 gives "-001:15".
    if (minutes < 0)
        return QLatin1Char('-') + minutesTotalText(-minutes);
    // Three digits is only the minimum width: 60000 minutes gives "1000:00".
    return QString::number(minutes / 60).rightJustified(3, QLatin1Char('0')) + QLatin1Char(':') +
           QString::number(minutes % 60).rightJustified(2, QLatin1Char('0'));
}

QString PeriodTotals::metin(Donem t) const
{
    // A set bit means the total has been zeroed since the last rebuildTexts, so the text is "0"
    // rather than "000:00".
    if (m_zeroText & (1u << t))
        return QStringLiteral("0");
    // The double total is truncated toward zero before formatting.
    const qint64 v = qint64(m_value[t]);
    return isDays(t) ? QString::number(v) : minutesTotalText(v);
}

void PeriodTotals::zeroAll()
{
    m_value.fill(0);
    // DONEM_COUNT is 19, so 2^19 - 1 sets the low 19 bits, one for each total.
    m_zeroText = (1u << DONEM_COUNT) - 1;
}

void PeriodTotals::DONEMTOPLAMLARINISIFIRLA()
{
    for (int t = 0; t < DONEM_COUNT; ++t) {
        // These two totals keep both their value and their text bit.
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
    // A slot outside 1..10 gives empty text.
    if (slot < 1 || slot > 10)
        return {};
    // Outside employment, slot 1 is three spaces whatever punches were taken.
    if (slot == 1 && outsideEmployment)
        return QStringLiteral("   ");
    // Slots past the punch count give empty text, and storedColumns then leaves those columns out.
    return slot <= VT_HAREKETSAYISI ? momentText(hareketler[slot - 1]) : QString();
}

QString PUANTAJSONUCU::VT_MAZERETLIIKENUCRETLICALISMA() const
{
    // Both texts stay empty until a call has set mcCalismaSet; once set, the values carry over
    // across days because clearDay keeps them.
    return mcCalismaSet ? durationText(mcUcretliCalisma) : QString();
}

QString PUANTAJSONUCU::VT_MAZERETLIIKENUCRETSIZCALISMA() const
{
    return mcCalismaSet ? durationText(mcUcretsizCalisma) : QString();
}

QString PUANTAJSONUCU::VT_MAZERETBASLAMA() const
{
    // -1 marks an empty time; any other value is passed to SAATECEVIR as minutes after midnight.
    return mazeretBaslama < 0 ? QString() : SAATECEVIR(mazeretBaslama);
}

QString PUANTAJSONUCU::VT_MAZERETBITIS() const
{
    return mazeretBitis < 0 ? QString() : SAATECEVIR(mazeretBitis);
}

QList<QPair<QString, QVariant>> PUANTAJSONUCU::storedColumns() const
{
    QList<QPair<QString, QVariant>> c;
    // This is only a capacity hint; at most 41 pairs are appended.
    c.reserve(48);
    // The names are literals: a day's row allocates none of them.
    auto put = [&c](const QString &name, const QVariant &v) { c.append({name, v}); };
    put(QStringLiteral("VT_SICILNO"), VT_SICILNO);
    put(QStringLiteral("VT_KARTNO"), VT_KARTNO);
    if (!VT_ISEGIRIS.isEmpty())
        put(QStringLiteral("VT_ISEGIRIS"), VT_ISEGIRIS);
    put(QStringLiteral("VT_DEPARTMANKODU"), VT_DEPARTMANKODU);
    put(QStringLiteral("VT_DEPARTMANADI"), VT_DEPARTMANADI);
    put(QStringLiteral("VT_GRUPKODU"), VT_GRUPKODU);
    put(QStringLiteral("VT_GRUPADI"), VT_GRUPADI);
    // The shift code is stored as a double, and the shift name is cut to 30 characters.
    put(QStringLiteral("VT_VARDIYAKODU"), double(VT_VARDIYAKODU));
    put(QStringLiteral("VT_VARDIYAADI"), VT_VARDIYAADI.left(30));
    // The pairs are appended in the order of storedColumns() in storedresults.cpp. storedValues
    // pairs them in a single walk and falls back to matching by name when the order differs.
    static const QString PUNCH_COLUMNS[10] = {
        QStringLiteral("VT_GIRIS1"), QStringLiteral("VT_CIKIS1"), QStringLiteral("VT_GIRIS2"),
        QStringLiteral("VT_CIKIS2"), QStringLiteral("VT_GIRIS3"), QStringLiteral("VT_CIKIS3"),
        QStringLiteral("VT_GIRIS4"), QStringLiteral("VT_CIKIS4"), QStringLiteral("VT_GIRIS5"),
        QStringLiteral("VT_CIKIS5")};
    // Slot i maps to PUNCH_COLUMNS[i-1], so odd slots are entries and even slots are exits.
    for (int i = 1; i <= 10; ++i) {
        const QString punch = VT_GIRISCIKIS(i);
        if (!punch.isEmpty())
            c.append({PUNCH_COLUMNS[i - 1], punch});
    }
    put(QStringLiteral("VT_FM1"), VT_FM1());
    put(QStringLiteral("VT_FM2"), VT_FM2());
    put(QStringLiteral("VT_FM3"), VT_FM3());
    put(QStringLiteral("VT_NORMAL"), VT_NORMAL());
    put(QStringLiteral("VT_TOPLAM"), VT_TOPLAM());
    put(QStringLiteral("VT_MAZERET"), VT_MAZERET);
    put(QStringLiteral("VT_MAZERETDOSYANO"), VT_MAZERETDOSYANO);
    put(QStringLiteral("VT_GECKALMA"), VT_GECKALMA());
    put(QStringLiteral("VT_ERKENCIKMA"), VT_ERKENCIKMA());
    put(QStringLiteral("VT_BORC"), VT_BORC());
    put(QStringLiteral("VT_CALISILANGUN"), VT_CALISILANGUN());
    put(QStringLiteral("VT_HTGUN"), VT_HTGUN());
    put(QStringLiteral("VT_UCRETLIMCGUN"), VT_UCRETLIMCGUN());
    put(QStringLiteral("VT_UCRETSIZMCGUN"), VT_UCRETSIZMCGUN());
    put(QStringLiteral("VT_UCRETLIMCSURE"), VT_UCRETLIMCSURE());
    put(QStringLiteral("VT_UCRETSIZMCSURE"), VT_UCRETSIZMCSURE());
    put(QStringLiteral("VT_MAZERETLIIKENCALISILANSURE"), VT_MAZERETLIIKENCALISILANSURE());
    put(QStringLiteral("VT_MAZERETLIIKENUCRETLICALISMA"), VT_MAZERETLIIKENUCRETLICALISMA());
    put(QStringLiteral("VT_MAZERETLIIKENUCRETSIZCALISMA"), VT_MAZERETLIIKENUCRETSIZCALISMA());
    put(QStringLiteral("VT_VHT"), VT_VHT());
    put(QStringLiteral("VT_TATILMI"), VT_TATILMI);
    // NO_MOMENT is stored as a null value rather than as text.
    put(QStringLiteral("VT_STDBASLAMA"),
        VT_STDBASLAMA == NO_MOMENT ? QVariant() : QVariant(isoMomentText(VT_STDBASLAMA)));
    return c;
}

void PUANTAJSONUCU::clearDay()
{
    // Starting from a default object resets every day field at once, including any field added
    // later, and only the members listed below are copied back.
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
