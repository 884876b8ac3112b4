#pragma once

// The personal calendar (KISISELTAKVIM.MDB): a person's own shift for a day,
// which overrides the group calendar.

#include "platform/database.h"

#include <QDate>
#include <QSqlQuery>
#include <optional>

namespace pdks {

// Creates KISISELTAKVIM.MDB in the data folder with its table, or completes
// the file when it exists; the open database. Throws DbError.
Database KISISELTAKVIMVTOLUSTUR();
// Opens KISISELTAKVIM.MDB when it exists; an unopened database when it does
// not (readers take a missing file as a calendar without rows). Throws DbError
// on any other failure.
Database openPersonalCalendar();

// The person's own shift for the day: VARDIYA of the first live row; nothing
// when there is none (or no calendar).
std::optional<qint64> personalShift(Database *kisisel, qint64 person, const QDate &day);
// The shift of a person on a day: the personal row's, else the VARDIYA of the
// first live row of the group calendar table given (GRUPT for the daily view,
// GECICIGRUPT for the engine's copy); nothing when neither has a row.
std::optional<qint64> shiftOfPersonOnDay(Database *kisisel, Database &calendarDb,
                                         const QString &calendarTable, qint64 person, qint64 group,
                                         const QDate &day);
// The personal shift choice: edits the person's row of the day, or adds one
// when there is none. One row per person and day.
void setPersonalShift(Database &kisisel, qint64 person, const QDate &day, qint64 shift,
                      const QString &shiftName);

// The same choice for many days in a row, its statements prepared once.
class PersonalShiftWriter
{
public:
    explicit PersonalShiftWriter(Database &kisisel);
    void set(qint64 person, const QDate &day, qint64 shift, const QString &shiftName);
    // The same for a day the caller knows has no live row of the person.
    void add(qint64 person, const QDate &day, qint64 shift, const QString &shiftName);

private:
    QSqlQuery m_find, m_update, m_insert;
};

} // namespace pdks
