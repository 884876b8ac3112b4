/*
 * Reads and writes a person's own shift for a day in the personal calendar database, and falls
 * back to a group calendar table when the person has no row. Every lookup compares the first ten
 * characters of TARIH with the ISO date and takes the live row with the lowest rowid, so a second
 * row for the same person and day is never read. PersonalShiftWriter prepares its find, update and
 * insert statements once and reuses them for each day. setPersonalShift builds a writer for a
 * single call.
 */
#include "engine/personalcalendar.h"

#include "common/dbfiles.h"
#include "common/paths.h"
#include "common/tables.h"
#include "common/timefmt.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace pdks {

Database KISISELTAKVIMVTOLUSTUR()
{
    return openOrCreateDb(KISISELTAKVIM_MDB);
}

Database openPersonalCalendar()
{
    // A missing file gives a default Database; personalShift treats it as a calendar without rows
    // because it is not open.
    if (!QFileInfo::exists(dataPath(KISISELTAKVIM_MDB)))
        return {};
    return openDb(KISISELTAKVIM_MDB);
}

std::optional<qint64> personalShift(Database *kisisel, qint64 person, const QDate &day)
{
    // A null pointer and an unopened database both mean there is no personal shift, so
    // shiftOfPersonOnDay goes on to the group table.
    if (!kisisel || !kisisel->isOpen())
        return std::nullopt;
    QSqlQuery q = kisisel->exec(QStringLiteral("SELECT VARDIYA FROM KISISELTAKVIMT WHERE "
                                               "PERSONELDOSYANO=? AND substr(TARIH,1,10)=? AND ") +
                                    LIVE + QStringLiteral(" ORDER BY rowid LIMIT 1"),
                                {double(person), isoDate(day)});
    if (!nextRow(q))
        return std::nullopt;
    // VARDIYA is read as a double and truncated toward zero: 3.0 gives 3.
    return qint64(q.value(0).toDouble());
}

std::optional<qint64> shiftOfPersonOnDay(Database *kisisel, Database &calendarDb,
                                         const QString &calendarTable, qint64 person, qint64 group,
                                         const QDate &day)
{
    // The personal row wins, and the group table is queried only when there is none.
    if (const std::optional<qint64> own = personalShift(kisisel, person, day))
        return own;
    // The table name goes into the SQL text because a name cannot be bound; the group key and the
    // date are bound.
    QSqlQuery q = calendarDb.exec(QStringLiteral("SELECT VARDIYA FROM %1 WHERE GRUPKODU=? AND "
                                                 "substr(TARIH,1,10)=? AND ")
                                          .arg(calendarTable) +
                                      LIVE + QStringLiteral(" ORDER BY rowid LIMIT 1"),
                                  {group, isoDate(day)});
    if (!nextRow(q))
        return std::nullopt;
    return qint64(q.value(0).toDouble());
}

void setPersonalShift(Database &kisisel, qint64 person, const QDate &day, qint64 shift,
                      const QString &shiftName)
{
    PersonalShiftWriter(kisisel).set(person, day, shift, shiftName);
}

PersonalShiftWriter::PersonalShiftWriter(Database &kisisel)
    : m_find(kisisel.prepare(
          QStringLiteral("SELECT rowid FROM KISISELTAKVIMT WHERE PERSONELDOSYANO=? AND "
                         "substr(TARIH,1,10)=? AND ") +
          LIVE + QStringLiteral(" ORDER BY rowid LIMIT 1")))
    , m_update(kisisel.prepare(QStringLiteral("UPDATE KISISELTAKVIMT SET VARDIYA=?, TARIH=?, "
                                              "VARDIYAADI=?, PERSONELDOSYANO=? WHERE rowid=?")))
    , m_insert(kisisel.prepare(QStringLiteral("INSERT INTO KISISELTAKVIMT (VARDIYA, TARIH, "
                                              "VARDIYAADI, PERSONELDOSYANO) VALUES (?,?,?,?)")))
{
}

void PersonalShiftWriter::set(qint64 person, const QDate &day, qint64 shift,
                              const QString &shiftName)
{
    Database::run(m_find, {double(person), isoDate(day)});
    const QVariant row = nextRow(m_find) ? m_find.value(0) : QVariant();
    // finish ends the read before the update or insert runs, and lets the next set call run the
    // same statement again.
    m_find.finish();
    if (row.isValid())
        Database::run(m_update, {shift, isoDate(day), shiftName, double(person), row});
    else
        add(person, day, shift, shiftName);
}

void PersonalShiftWriter::add(qint64 person, const QDate &day, qint64 shift,
                              const QString &shiftName)
{
    // No lookup is made here: if the day already has a live row, a second one is added, and reads
    // go on taking the lower rowid.
    Database::run(m_insert, {shift, isoDate(day), shiftName, double(person)});
}

} // namespace pdks
