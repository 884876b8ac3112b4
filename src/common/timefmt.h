#pragma once

#include "common/refusal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace pdks {

// Minutes as "HH:MM": at least two hour digits (6005 gives "100:05").
QString SAATECEVIR(int dakika);

// A typed time as it is kept: the normalised "HH:MM" and its minutes.
struct TypedTime
{
    QString text;
    int minutes = 0; // hours * 60 + minutes
};
// The check of a typed "HH:MM": hours from the first two characters, minutes
// from the last two, each read as a number that stops at the first non-digit.
// Refused with "Geçerli bir saat giriniz" or "Geçerli bir dakika giriniz";
// otherwise the time goes to `out` when given.
std::optional<Refusal<>> SAATIFORMATLA(const QString &typed, TypedTime *out = nullptr);
inline const QString TIME_WARNING_TITLE = QStringLiteral("Uyarı");
// The same check of a typed "HH:MM:SS" (a terminal's clock), each part read
// from its two characters; seconds above 59 are refused with "Geçerli bir
// saniye giriniz". The time goes to `out` when given.
std::optional<Refusal<>> readClockTime(const QString &typed, QTime *out = nullptr);

// How a typed "HH:MM" is read.
enum class TimeReading {
    // As a box shows it (its display text, blanks included): the hours from the
    // first two characters, the minutes from the last two, a blank ends a
    // number ("1_:3_" is 1 and 3); anything reads and the ranges are unchecked.
    Shown,
    // Two digits, ':' and two digits, a time of day (00:00 to 23:59); nothing else.
    Exact,
    // A total as SAATECEVIR writes it: hours of any length, ':', minutes
    // below 60, the whole in minutes fitting an int.
    Total,
};
struct HourMinute
{
    int hours = 0;
    int minutes = 0;
    int total() const { return hours * 60 + minutes; }
};
// The one reading of a typed "HH:MM"; empty when an exact time is not one.
std::optional<HourMinute> readHourMinute(const QString &text, TimeReading how);

// Minutes of an "HH:MM" box as shown, read as TimeReading::Shown ("1_:3_" is 63).
int boxMinutes(const QString &shown);

// Minutes of an "HH:MM" text read as TimeReading::Total; -1 when it is not one.
int minutesOf(const QString &hhmm);

// A number read from the start of a text: blanks skipped, digits (a sign and
// one decimal point) taken up to the first character that cannot belong to a
// number; no digits give 0.
double readNumber(const QString &text);
// The same for a box of a fractional number: a decimal comma counts as the
// point ("7,5" is 7.5).
double readFraction(const QString &text);

// Whole numbers zero-padded to a width ("000000000123").
QString padNumber(qint64 n, int width);

// Amounts as on a Turkish system: "4.500,00".
QString formatAmount(double amount);
// Reads an amount typed with a decimal comma or point; false when it is not one.
bool parseAmount(const QString &text, double *out);

// Dates on screen are "dd.MM.yyyy"; in the database "yyyy-MM-dd" and moments
// "yyyy-MM-dd HH:mm:ss".
QString showDate(const QDate &d);
QDate parseShownDate(const QString &text); // invalid when it is not a real date
// The years a typed or picked date may take; another year would be stored as
// typed ("0521") or make a day of another age.
inline constexpr int FIRST_DATE_YEAR = 1900;
inline constexpr int LAST_DATE_YEAR = 2099;
bool inDateYears(const QDate &d);
// The date of a masked date box: "dd.MM.yyyy", blanks allowed where digits
// of the day or month were not typed, a year of four digits. Invalid when it
// is not a real day of the years above.
QDate typedDate(const QString &box);
// The refusal of a date that is none, in the title and icon of the window
// refusing it; a date box or picker left with one uses its own.
inline const QString DATE_BOX_TITLE = QStringLiteral("Geçersiz tarih");
UserMessage invalidDateMessage(const QString &title = DATE_BOX_TITLE,
                               UserMessage::Icon icon = UserMessage::Critical);
QString isoDate(const QDate &d);
QString isoMoment(const QDateTime &m);
QDate dateFromIso(const QVariant &v);
QDateTime momentFromIso(const QVariant &v);

} // namespace pdks
