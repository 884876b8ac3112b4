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

namespace {

// Texts are built in a character buffer, backwards: a stored-results run makes
// dozens of them per person-day, and QString pieces cost more than the day.
struct Backwards
{
    char buf[64];
    char *p = buf + sizeof buf;

    void put(char c) { *--p = c; }
    void twoDigits(unsigned v)
    {
        put(char('0' + v % 10));
        put(char('0' + v / 10 % 10));
    }
    // At least `width` digits.
    void number(quint64 v, int width)
    {
        do {
            put(char('0' + v % 10));
            v /= 10;
            --width;
        } while (v > 0 || width > 0);
    }
    // h:mm:ss of a size in seconds, hours at least two digits.
    void duration(quint64 size)
    {
        twoDigits(unsigned(size % 60));
        put(':');
        twoDigits(unsigned(size / 60 % 60));
        put(':');
        number(size / 3600, 2);
    }
    QString text() const { return QString::fromLatin1(p, buf + sizeof buf - p); }
};

// The moment's day and time as dd.MM.yyyy or yyyy-MM-dd then hh:mm:ss.
QString momentText(Moment m, bool iso)
{
    if (m == NO_MOMENT)
        return {};
    const QDate d = dateOf(m);
    if (d.year() < 1 || d.year() > 9999) // beyond four digits: Qt's own form
        return d.toString(iso ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("dd.MM.yyyy")) +
               QLatin1Char(' ') + durationText(m - dayOf(m) * SECONDS_PER_DAY);
    Backwards b;
    b.duration(quint64(m - dayOf(m) * SECONDS_PER_DAY));
    b.put(' ');
    if (iso) {
        b.twoDigits(unsigned(d.day()));
        b.put('-');
        b.twoDigits(unsigned(d.month()));
        b.put('-');
        b.number(quint64(d.year()), 4);
    } else {
        b.number(quint64(d.year()), 4);
        b.put('.');
        b.twoDigits(unsigned(d.month()));
        b.put('.');
        b.twoDigits(unsigned(d.day()));
    }
    return b.text();
}

} // namespace

QString durationText(qint64 seconds)
{
    // The size is taken unsigned, so the smallest value has one too.
    const quint64 size = seconds < 0 ? 0 - quint64(seconds) : quint64(seconds);
    Backwards b;
    b.duration(size);
    if (seconds < 0)
        b.put('-');
    return b.text();
}

QString momentText(Moment m)
{
    return momentText(m, false);
}

QString isoMomentText(Moment m)
{
    return momentText(m, true);
}

} // namespace pdks
