#include "engine/moment.h"

namespace pdks {

namespace {

// Reads n digits at pos; -1 when one of them is not a digit.
int digits(QStringView t, qsizetype pos, int n)
{
    if (pos + n > t.size())
        return -1;
    int v = 0;
    for (int i = 0; i < n; ++i) {
        const char16_t c = t[pos + i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

QString twoDigits(qint64 v)
{
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

} // namespace

Moment momentOf(const QDateTime &dt)
{
    if (!dt.isValid())
        return NO_MOMENT;
    return dt.date().toJulianDay() * SECONDS_PER_DAY + dt.time().msecsSinceStartOfDay() / 1000;
}

QDateTime dateTimeOf(Moment m)
{
    if (m == NO_MOMENT)
        return {};
    const qint64 secs = m - dayOf(m) * SECONDS_PER_DAY;
    return QDateTime(dateOf(m), QTime::fromMSecsSinceStartOfDay(int(secs * 1000)));
}

QDate parseIsoDate(QStringView t)
{
    const int y = digits(t, 0, 4), mo = digits(t, 5, 2), d = digits(t, 8, 2);
    if (y < 0 || mo < 0 || d < 0 || t[4] != u'-' || t[7] != u'-')
        return {};
    return QDate(y, mo, d);
}

Moment parseIsoMoment(QStringView t)
{
    const QDate d = parseIsoDate(t);
    if (!d.isValid())
        return NO_MOMENT;
    int h = 0, mi = 0, s = 0;
    if (t.size() > 10) {
        h = digits(t, 11, 2);
        mi = digits(t, 14, 2);
        if (h < 0 || mi < 0 || h > 23 || mi > 59)
            return NO_MOMENT;
        if (t.size() > 16) {
            s = digits(t, 17, 2);
            if (s < 0 || s > 59)
                return NO_MOMENT;
        }
    }
    return d.toJulianDay() * SECONDS_PER_DAY + h * 3600 + mi * 60 + s;
}

QString durationText(qint64 seconds)
{
    // The size is taken unsigned, so the smallest value has one too.
    const quint64 size = seconds < 0 ? 0 - quint64(seconds) : quint64(seconds);
    const QString text = QString::number(size / 3600).rightJustified(2, QLatin1Char('0')) +
                         QLatin1Char(':') + twoDigits(qint64(size / 60 % 60)) + QLatin1Char(':') +
                         twoDigits(qint64(size % 60));
    return seconds < 0 ? QLatin1Char('-') + text : text;
}

QString momentText(Moment m)
{
    if (m == NO_MOMENT)
        return {};
    const qint64 secs = m - dayOf(m) * SECONDS_PER_DAY;
    return dateOf(m).toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') + durationText(secs);
}

QString isoMomentText(Moment m)
{
    if (m == NO_MOMENT)
        return {};
    const qint64 secs = m - dayOf(m) * SECONDS_PER_DAY;
    return dateOf(m).toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + durationText(secs);
}

} // namespace pdks
