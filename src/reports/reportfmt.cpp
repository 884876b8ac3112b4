/*
 * Formats day names, durations, punch times and period dates for the report routines; clock builds
 * the shared "HH:MM" text.
 */
#include "reports/reportfmt.h"

#include "common/timefmt.h"

#include <QLocale>

namespace pdks {

QString reportDayText(const QDate &day)
{
    // The Turkish short day name is used whatever the system locale is.
    static const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    return day.toString(QStringLiteral("dd.MM.yyyy ")) +
           tr.dayName(day.dayOfWeek(), QLocale::ShortFormat);
}

namespace {

// Hours of at least two digits, ':', two minute digits.
QString clock(qint64 minutes, bool negative)
{
    QString out;
    out.reserve(8);
    if (negative)
        out += QLatin1Char('-');
    // Minutes are non-negative here, so m is 0..59 and each digit is one character. For example,
    // 605 minutes gives h=10, m=5 and "10:05".
    const qint64 h = minutes / 60, m = minutes % 60;
    if (h < 10)
        out += QLatin1Char('0');
    out += QString::number(h);
    out += QLatin1Char(':');
    out += QLatin1Char(char('0' + m / 10));
    out += QLatin1Char(char('0' + m % 10));
    return out;
}

} // namespace

QString hhmm(qint64 seconds)
{
    const bool negative = seconds < 0;
    // The sign is removed before dividing, so -5430 seconds becomes 90 minutes and prints
    // "-01:30"; leftover seconds are dropped.
    return clock((negative ? -seconds : seconds) / 60, negative);
}

QString punchField(const PUANTAJSONUCU &r, int slot)
{
    // This is checked before the range test, so slot 1 of a day outside employment prints three
    // blanks even when the day has no punches.
    if (slot == 1 && r.outsideEmployment)
        return QStringLiteral("   ");
    if (slot < 1 || slot > r.VT_HAREKETSAYISI || slot > 10)
        return {};
    const Moment m = r.hareketler[size_t(slot - 1)];
    // This gives the seconds since the day's start, in whole minutes: a punch at 08:05:40 gives
    // 485, which prints "08:05".
    const qint64 minute = (m - dayOf(m) * SECONDS_PER_DAY) / 60;
    if (minute == 0)
        return {};
    return clock(minute, false);
}

QVariant reportDate(const QDate &d)
{
    return isoDate(d);
}

} // namespace pdks
