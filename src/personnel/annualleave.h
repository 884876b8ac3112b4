#pragma once

// Annual leave (YILLIKIZIN.MDB): the entitlement settings, the leave taken by
// each person, the figures the entry window shows, the end date of a leave
// and the check that runs before "Uygula" stores an entry.

#include "common/keys.h"
#include "common/refusal.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace pdks {

class Database;

// The one row of YILLIKIZINTANIM. A missing row, and an empty field, read as
// these defaults.
struct LeaveSettings
{
    std::array<int, 10> CALISILANYIL{}; // first year of service of band n
    std::array<int, 10> HAKEDILENGUN{}; // days earned per year of band n
    bool CUMARTESIDAHILMI = false;      // Saturdays count as leave days
    bool PAZARDAHILMI = false;          // Sundays count
    bool RESMITATILDAHILMI = false;     // "Resmi Tatil" shift days count
    bool DEVIRVARMI = false;            // leave not taken carries over
    bool operator==(const LeaveSettings &) const = default;
};

LeaveSettings readLeaveSettings(Database &yillikIzin);
// Writes the row, adding it when the table has none.
void saveLeaveSettings(Database &yillikIzin, const LeaveSettings &s);
// The same two on YILLIKIZIN.MDB, for the settings window.
LeaveSettings readLeaveSettings();
void saveLeaveSettings(const LeaveSettings &s);

// The two-digit entry of the settings boxes and the day box: a digit is
// appended and the first two digits kept as a number ("0" then "5" gives "5",
// "12" then "3" stays "12"); Backspace drops the last digit, and nothing left
// reads "0"; any other key leaves the text as it is.
QString twoDigitEntry(const QString &text, QChar key);

// One leave entry of YILLIKIZINISLEM.
struct LeaveEntry
{
    qint64 DOSYANO = 0;
    qint64 PERSONELDOSYANO = 0;
    QDate BASLAMATARIHI;
    QDate BITISTARIHI;
    int GUN = 0;
};

// The person's live entries by first day (then by key).
QList<LeaveEntry> leaveEntries(Database &yillikIzin, qint64 person);
// One entry by its key, marked deleted or not.
std::optional<LeaveEntry> leaveEntry(Database &yillikIzin, qint64 key);
// The list line: first day, five blanks, the days, five blanks, last day.
QString leaveLine(const LeaveEntry &e);
// Writes an entry of the person: key 0 adds one and returns its key; another
// key rewrites that row and returns the key, or 0 when there is no such row
// (then nothing is written).
qint64 saveLeave(Database &yillikIzin, qint64 key, qint64 person, const QDate &first,
                 const QDate &last, int days);
// Marks the entry deleted; the row stays.
void deleteLeave(Database &yillikIzin, qint64 key);

// The figures above the list.
// Whole blocks of 365 days from hiring to today (negative before hiring).
int yearsWorked(const QDate &hired, const QDate &today);
// Days earned over the years worked by the first two bands; nothing when no
// year fell in either band.
std::optional<int> earnedDays(const LeaveSettings &s, int years);
// The days of all the person's live entries.
int usedLeaveDays(Database &yillikIzin, qint64 person);

struct LeaveFigures
{
    QString hireDate;    // "dd.MM.yyyy", empty without a hire date
    QString yearsWorked; // empty without a hire date
    QString earnedDays;  // empty without a hire date or when no year earned any
    int usedDays = 0;
};
// For the person of PDKS.MDB (0 or a person not found: empty labels, 0 days used).
LeaveFigures leaveFigures(Database &pdks, Database &yillikIzin, qint64 person, const QDate &today);

// The last day of a leave of `days` days from `first`: Saturdays, Sundays
// and days whose shift is "Resmi Tatil" count or are passed over by the
// switches. shiftName gives a day's shift name ("  " when the calendar has
// no row for it).
QDate leaveEndDate(const QDate &first, int days, const LeaveSettings &s,
                   const std::function<QString(const QDate &)> &shiftName);
// The same for the person, by the group calendar of PDKS.MDB.
QDate leaveEndDate(Database &pdks, qint64 person, const QDate &first, int days,
                   const LeaveSettings &s);
inline const QString HOLIDAY_SHIFT = QStringLiteral("Resmi Tatil");

// The check before "Uygula" stores an entry. A year of service (365 days)
// must be complete on the first day; the days of the entry and of the
// person's other entries in the same year of service must not exceed 14. The
// second year runs from 365 to 730 days after hiring, both included; each
// later one holds the 365 days after the year before it.
struct LeaveCheck
{
    qint64 person = 0;
    QDate hired;          // invalid: the person has no hire date
    QDate first;          // the first day of the entry
    int days = 0;         // its days
    qint64 editedKey = 0; // the entry being edited; 0 for a new one
};
std::optional<Refusal<>> checkLeave(Database &yillikIzin, const LeaveCheck &in);
inline constexpr int LEAVE_LIMIT = 14;

// The service year of a first day: its first and last day (both included).
struct ServiceYear
{
    QDate from, to;
};
ServiceYear serviceYear(const QDate &hired, const QDate &first);

inline const QString NO_PERSON_LEAVE_LINE = QStringLiteral("Seçili personel yok");

// The entry window's work, each opening the databases it needs.
// The person's list lines with the entries' keys (none for person 0).
QList<KeyedRow> leaveRows(qint64 person);
std::optional<LeaveEntry> leaveEntry(qint64 key);
qint64 saveLeave(qint64 key, qint64 person, const QDate &first, const QDate &last, int days);
void deleteLeave(qint64 key);
LeaveFigures leaveFigures(qint64 person, const QDate &today);
// 0 for person 0.
int usedLeaveDays(qint64 person);
// By the stored settings.
QDate leaveEndDate(qint64 person, const QDate &first, int days);
// The check with the hire date of the person's live row.
std::optional<Refusal<>> checkLeave(LeaveCheck in);

} // namespace pdks
