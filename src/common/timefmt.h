#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace pdks {

// Minutes as "HH:MM": at least two hour digits (6005 gives "100:05").
QString SAATECEVIR(int dakika);

// The check of a typed "HH:MM": hours from the first two characters, minutes
// from the last two, each read as a number that stops at the first non-digit.
struct TimeCheck
{
    bool ok = false;
    QString text;    // the normalised "HH:MM" when ok
    QString message; // "Geçerli bir saat giriniz" or "Geçerli bir dakika giriniz"
    int minutes = 0; // hours * 60 + minutes when ok
};
TimeCheck SAATIFORMATLA(const QString &typed);
inline const QString TIME_WARNING_TITLE = QStringLiteral("Uyarı");

// Minutes of an "HH:MM" box as shown (its display text, blanks included): the
// first two characters are the hours, the last two the minutes, and a blank
// ends a number ("1_:3_" is 63). The one reading of a time box.
int boxMinutes(const QString &shown);

// Minutes of an "HH:MM" text (hours may have more digits); -1 when it is not
// one or its minutes do not fit in an int.
int minutesOf(const QString &hhmm);

// A number read from the start of a text: blanks skipped, digits (a sign and
// one decimal point) taken up to the first character that cannot belong to a
// number; no digits give 0.
double readNumber(const QString &text);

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
QString isoDate(const QDate &d);
QString isoMoment(const QDateTime &m);
QDate dateFromIso(const QVariant &v);
QDateTime momentFromIso(const QVariant &v);

} // namespace pdks
