/*
 * Converts minutes, typed times, amounts and dates to and from their texts. Typed times go through
 * readHourMinute, and its three readings set how strict the parsing is: SAATIFORMATLA and
 * boxMinutes use the lenient Shown reading, and minutesOf uses Total. readClockTime reuses
 * SAATIFORMATLA on the first five characters and then reads the seconds. readNumber and
 * readFraction share leadingNumber. Dates are shown as dd.MM.yyyy and stored as ISO text.
 */
#include "common/timefmt.h"

#include <QLocale>
#include <QVariant>
#include <climits>
#include <cmath>

namespace pdks {

QString SAATECEVIR(int dakika)
{
    // Widened first, so the smallest int has a size too.
    const qint64 size = dakika < 0 ? -qint64(dakika) : qint64(dakika);
    // The padding applies only to the size. For example, -75 gives "01:15", and the sign is added
    // below to make "-01:15".
    const QString text = QStringLiteral("%1:%2")
                             .arg(size / 60, 2, 10, QLatin1Char('0'))
                             .arg(size % 60, 2, 10, QLatin1Char('0'));
    return dakika < 0 ? QLatin1Char('-') + text : text;
}

namespace {

// Blanks are skipped even between digits, so "1 2" reads as 12. A sign counts only before anything
// else, a second point ends the number, and a text with no digits, such as "-", gives 0.
double leadingNumber(const QString &text, bool commaIsPoint)
{
    QString num;
    bool digits = false, point = false;
    for (QChar c : text) {
        // The comma is swapped before the tests. With commaIsPoint, "7,5" reads as 7.5; without
        // it, the comma ends the number and gives 7.
        if (commaIsPoint && c == QLatin1Char(','))
            c = QLatin1Char('.');
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && num.isEmpty()) {
            num += c;
            continue;
        }
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            num += c;
            digits = true;
            continue;
        }
        if (c == QLatin1Char('.') && !point) {
            num += c;
            point = true;
            continue;
        }
        break;
    }
    return digits ? num.toDouble() : 0.0;
}

} // namespace

double readNumber(const QString &text)
{
    return leadingNumber(text, false);
}

double readFraction(const QString &text)
{
    return leadingNumber(text, true);
}

namespace {

Refusal<> timeRefused(const QString &text)
{
    return {{text, TIME_WARNING_TITLE, UserMessage::Critical}};
}

} // namespace

std::optional<Refusal<>> SAATIFORMATLA(const QString &typed, TypedTime *out)
{
    // The Shown reading always returns a value, so dereferencing it is fine. Only the upper limits
    // are tested here.
    const HourMinute t = *readHourMinute(typed, TimeReading::Shown);
    if (t.hours > 23)
        return timeRefused(QStringLiteral("Geçerli bir saat giriniz"));
    if (t.minutes > 59)
        return timeRefused(QStringLiteral("Geçerli bir dakika giriniz"));
    if (out) {
        // For example, "1_:3_" reads as 1 and 3, which gives 63 minutes and the text "01:03".
        out->minutes = t.hours * 60 + t.minutes;
        out->text = SAATECEVIR(out->minutes);
    }
    return std::nullopt;
}

std::optional<Refusal<>> readClockTime(const QString &typed, QTime *out)
{
    // The hours and minutes as every typed time, then the seconds.
    TypedTime hoursMinutes;
    // Only the first five characters reach the hour-minute check; the seconds come from positions
    // 6 and 7, so "12:34:56" gives "56".
    if (std::optional<Refusal<>> refused = SAATIFORMATLA(typed.left(5), &hoursMinutes))
        return refused;
    // A text without seconds reads an empty string as 0, so "12:34" becomes 12:34:00.
    const int seconds = int(readNumber(typed.mid(6, 2)));
    if (seconds < 0 || seconds > 59)
        return timeRefused(QStringLiteral("Geçerli bir saniye giriniz"));
    if (out)
        *out = QTime(hoursMinutes.minutes / 60, hoursMinutes.minutes % 60, seconds);
    return std::nullopt;
}

std::optional<HourMinute> readHourMinute(const QString &text, TimeReading how)
{
    if (how == TimeReading::Shown)
        return HourMinute{int(readNumber(text.left(2))), int(readNumber(text.right(2)))};
    if (how == TimeReading::Total) {
        // The text must have exactly one colon. "100:05" gives 100 and 5, while "1:2:3" and
        // "-1:00" are refused.
        const QStringList parts = text.trimmed().split(QLatin1Char(':'));
        if (parts.size() != 2)
            return std::nullopt;
        bool okH = false, okM = false;
        const int h = parts[0].toInt(&okH);
        const int m = parts[1].toInt(&okM);
        // Hours whose minutes do not fit are no time either.
        if (!okH || !okM || h < 0 || m < 0 || m > 59 || h > (INT_MAX - 59) / 60)
            return std::nullopt;
        return HourMinute{h, m};
    }
    // The remaining case is TimeReading::Exact.
    const auto digit = [&text](int i) {
        return text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
    };
    if (text.size() != 5 || text.at(2) != QLatin1Char(':') || !digit(0) || !digit(1) || !digit(3) ||
        !digit(4))
        return std::nullopt;
    // The four digit positions are checked above, so these conversions cannot fail.
    const HourMinute t{text.left(2).toInt(), text.right(2).toInt()};
    if (t.hours > 23 || t.minutes > 59)
        return std::nullopt;
    return t;
}

int boxMinutes(const QString &shown)
{
    return readHourMinute(shown, TimeReading::Shown)->total();
}

int minutesOf(const QString &hhmm)
{
    const std::optional<HourMinute> t = readHourMinute(hhmm, TimeReading::Total);
    // Total refuses negative parts, so -1 can never be a real result.
    return t ? t->total() : -1;
}

QString padNumber(qint64 n, int width)
{
    return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
}

QString formatAmount(double amount)
{
    // The Turkish locale groups with '.' and marks decimals with ',': 4500 gives "4.500,00".
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(amount, 'f', 2);
}

bool parseAmount(const QString &text, double *out)
{
    QString t = text.trimmed();
    // A blank text counts as a valid amount of 0.
    if (t.isEmpty()) {
        *out = 0;
        return true;
    }
    // "4.500,00" and "4500.00" both read; a comma is always the decimal mark.
    if (t.contains(QLatin1Char(',')))
        t = t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // Without a comma, the point is the decimal mark, so "4.500" reads as 4.5.
    const double v = t.toDouble(&ok);
    if (ok)
        *out = v;
    return ok;
}

QString showDate(const QDate &d)
{
    // An invalid date gives an empty text rather than a formatted one.
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QDate parseShownDate(const QString &text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
}

bool inDateYears(const QDate &d)
{
    return d.isValid() && d.year() >= FIRST_DATE_YEAR && d.year() <= LAST_DATE_YEAR;
}

QDate typedDate(const QString &box)
{
    // Blanks are removed from the day and month, so " 5. 3.2024" gives 5 and 3. The year is only
    // trimmed.
    const QStringList parts = box.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return {};
    // The year fills its four places: 95 is neither 1995 nor 2095. A sign
    // cannot fit in four places with a year of the range.
    const QString year = parts[2].trimmed();
    QString day = parts[0], month = parts[1];
    day.remove(QLatin1Char(' '));
    month.remove(QLatin1Char(' '));
    if (year.size() != 4 || day.size() > 2 || month.size() > 2)
        return {};
    bool okD = false, okM = false, okY = false;
    const int d = day.toInt(&okD);
    const int m = month.toInt(&okM);
    const int y = year.toInt(&okY);
    if (!okD || !okM || !okY)
        return {};
    // An impossible day such as 31.02 makes an invalid QDate, which inDateYears rejects.
    const QDate date(y, m, d);
    return inDateYears(date) ? date : QDate();
}

UserMessage invalidDateMessage(const QString &title, UserMessage::Icon icon)
{
    return {QStringLiteral("Geçerli bir tarih giriniz."), title, icon};
}

QString isoDate(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString isoMoment(const QDateTime &m)
{
    return m.isValid() ? m.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

QDate dateFromIso(const QVariant &v)
{
    const QString s = v.toString();
    // Taking the first ten characters lets a full moment text yield its date.
    return QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
}

QDateTime momentFromIso(const QVariant &v)
{
    const QString s = v.toString();
    // A date-only text is read as that day at midnight.
    if (s.size() == 10)
        return QDateTime(dateFromIso(s), QTime(0, 0));
    // The full form with seconds is tried first, then the form without seconds.
    QDateTime m = QDateTime::fromString(s.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!m.isValid())
        m = QDateTime::fromString(s.left(16), QStringLiteral("yyyy-MM-dd HH:mm"));
    return m;
}

} // namespace pdks
