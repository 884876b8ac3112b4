#include "reports/reportfmt.h"

#include "common/timefmt.h"

#include <QLocale>

namespace pdks {

QString reportDayText(const QDate &day)
{
    static const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    return day.toString(QStringLiteral("dd.MM.yyyy ")) +
           tr.dayName(day.dayOfWeek(), QLocale::ShortFormat);
}

QString hhmm(qint64 seconds)
{
    const bool negative = seconds < 0;
    const qint64 m = (negative ? -seconds : seconds) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(m / 60, 2, 10, QLatin1Char('0'))
        .arg(m % 60, 2, 10, QLatin1Char('0'));
}

QString punchField(const PUANTAJSONUCU &r, int slot)
{
    if (slot == 1 && r.outsideEmployment)
        return QStringLiteral("   ");
    if (slot < 1 || slot > r.VT_HAREKETSAYISI || slot > 10)
        return {};
    const Moment m = r.hareketler[size_t(slot - 1)];
    const qint64 minute = (m - dayOf(m) * SECONDS_PER_DAY) / 60;
    if (minute == 0)
        return {};
    return QStringLiteral("%1:%2")
        .arg(minute / 60, 2, 10, QLatin1Char('0'))
        .arg(minute % 60, 2, 10, QLatin1Char('0'));
}

QVariant reportDate(const QDate &d)
{
    return isoDate(d);
}

} // namespace pdks
