#pragma once

// Work groups: the calendar (GRUPT) that names a shift for every day of a
// group, its generation from a weekly pattern, its deletion, and the grid's
// reads and edits.

#include "common/keys.h"
#include "common/progress.h"
#include "common/refusal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace pdks {

class Database;

// The calendar stores the shift as the lists once showed it: the name, 94
// blanks and the code. Readers take the code from the text's last characters.
QString shiftItemText(const QString &name, qint64 code);
qint64 shiftCodeOfItem(const QString &text);
// The name part of such a text (the blanks and the code removed).
QString shiftNameOfItem(const QString &text);

// A generated calendar covers 521 weeks from a Monday in September of the
// year before the given one.
inline constexpr int CALENDAR_WEEKS = 521;
// Invalid for a year that has no September before it (year 1).
QDate calendarStartDate(int year);

// One day of a weekly pattern or of a calendar: the shift's code and its stored text.
struct ShiftChoice
{
    qint64 code = 0;
    QString item;
};
using WeekPattern = std::array<ShiftChoice, 7>; // Monday first

inline const QString GROUP_TITLE = QStringLiteral("Uyarı");
inline const QString EMPTY_DAY_TEXT =
    QStringLiteral("Çalışma takvimi oluştururken boş gün geçilemez.");
inline const QString EMPTY_GROUP_NAME_TEXT = QStringLiteral("Grup adını boş geçemezsiniz.");
inline const QString GROUP_PROGRESS_TEXT =
    QStringLiteral("Grup oluşturuluyor lütfen bekleyiniz...");
inline const QString GROUP_DELETE_QUESTION =
    QStringLiteral("Seçili grubu silmek istediğinizden emin misiniz?");
QString groupInUseText();
inline const QString COPY_RANGE_TEXT = QStringLiteral("Bitiş tarihi başlangıçtan küçük olamaz.");

// The first day (0 Monday .. 6 Sunday) without a shift, -1 when all are chosen.
int firstEmptyDay(const WeekPattern &week);

// Writes a new group's calendar in one transaction and advances the group
// counter; answers the new group's code. Refused for a day without a shift
// or an empty name, before anything is written. `today` picks the year.
Checked<qint64> createGroup(Database &db, const QString &name, const WeekPattern &week,
                            const QDate &today = QDate::currentDate(),
                            const Progress &progress = {});

// Removes all of a group's days in one transaction and answers how many;
// refused (nothing removed) when a person not marked deleted belongs to the group.
Checked<int> deleteGroup(Database &db, qint64 group);

// The groups as (code, name), one per distinct name and code, in name order.
QList<KeyedRow> listGroups(Database &db);

struct CalendarDay
{
    QDate date;
    ShiftChoice shift;
};
QList<CalendarDay> readCalendar(Database &db, qint64 group);

// Changes one day's shift; false when the group has no such day.
bool setDayShift(Database &db, qint64 group, const QDate &day, const ShiftChoice &shift);

// Takes the shifts of [from, to] as a pattern and repeats it over the group's
// days from `since` to the calendar's end, in one transaction. Returns the
// days written: 0 when `since` is not a day of the calendar or the pattern is
// empty. Refused when `to` lies before `from`.
Checked<int> copyCalendarPattern(Database &db, qint64 group, const QDate &from, const QDate &to,
                                 const QDate &since);

// The same on PDKS.MDB, for the group windows.
Checked<qint64> createGroup(const QString &name, const WeekPattern &week, const QDate &today,
                            const Progress &progress = {});
Checked<int> deleteGroup(qint64 group);
QList<KeyedRow> listGroups();
QList<CalendarDay> readCalendar(qint64 group);
bool setDayShift(qint64 group, const QDate &day, const ShiftChoice &shift);
Checked<int> copyCalendarPattern(qint64 group, const QDate &from, const QDate &to,
                                 const QDate &since);

} // namespace pdks
