#pragma once

// Moments of the engine: naive wall-clock seconds counted from the start of
// Julian day 0, so a date is moment / 86400 and a time of day the remainder.
// Durations are seconds; whole minutes drop the seconds.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <limits>

namespace pdks {

using Moment = qint64;
inline constexpr Moment NO_MOMENT = std::numeric_limits<qint64>::min();
inline constexpr qint64 SECONDS_PER_DAY = 86400;

inline Moment momentOf(const QDate &day, int minuteOfDay = 0)
{
    return day.toJulianDay() * SECONDS_PER_DAY + qint64(minuteOfDay) * 60;
}
inline qint64 dayOf(Moment m)
{
    return m >= 0 ? m / SECONDS_PER_DAY : -((-m + SECONDS_PER_DAY - 1) / SECONDS_PER_DAY);
}
inline Moment minuteStart(Moment m)
{
    const qint64 r = m % 60;
    return r < 0 ? m - r - 60 : m - r;
}
inline QDate dateOf(Moment m)
{
    return QDate::fromJulianDay(dayOf(m));
}
Moment momentOf(const QDateTime &dt);
QDateTime dateTimeOf(Moment m);

// "yyyy-MM-dd HH:mm:ss" (seconds or the whole time may be missing); NO_MOMENT
// when the text is not a moment.
Moment parseIsoMoment(QStringView text);
// "yyyy-MM-dd" (anything after the date is ignored); an invalid date when it is not one.
QDate parseIsoDate(QStringView text);

// Whole minutes of a duration; the sign is kept and the seconds dropped.
inline qint64 wholeMinutes(qint64 seconds)
{
    return seconds / 60;
}
// A duration as "HH:MM:SS": at least two hour digits, a '-' before a negative one.
QString durationText(qint64 seconds);
// A moment as its date text and time text: "dd.MM.yyyy HH:mm:ss".
QString momentText(Moment m);
// A moment as the database stores it: "yyyy-MM-dd HH:mm:ss".
QString isoMomentText(Moment m);

} // namespace pdks
