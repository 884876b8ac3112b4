/*
 * Builds the choice lists of the personnel window: key and name pairs from the department,
 * terminal, salary profile and group tables, plus fixed text lists. personChoiceLists gathers the
 * four table lists on one open database. personWithChoices reads the person and the lists on that
 * same database, and returns nothing when the key has no row.
 */
#include "personnel/personchoices.h"

#include "common/dbfiles.h"
#include "common/tables.h"

#include <QSqlQuery>

namespace pdks {

namespace {

// SILINDIMI is selected too, so readKeyedRows gets each row's deletion mark. Rows are sorted by
// name under the TR collation, then by key.
QList<KeyedRow> keyedOrEmpty(Database &db, const QString &table, const QString &key,
                             const QString &name)
{
    try {
        return readKeyedRows(
            db, QStringLiteral("SELECT %1,%2,SILINDIMI FROM %3 ORDER BY %2 COLLATE TR, %1")
                    .arg(key, name, table));
    } catch (const DbError &e) {
        // Only a missing table reads as an empty list; any other database error is rethrown to the
        // caller.
        if (e.number() == ErrTableNotFound)
            return {};
        throw;
    }
}

} // namespace

QList<KeyedRow> departmentChoices(Database &db)
{
    return keyedOrEmpty(db, QStringLiteral("DEPARTMANT"), QStringLiteral("DEPARTMANNO"),
                        QStringLiteral("DEPARTMANADI"));
}

QList<KeyedRow> terminalChoices(Database &db)
{
    return keyedOrEmpty(db, QStringLiteral("TERMINALT"), QStringLiteral("TERMINALDOSYANO"),
                        QStringLiteral("TERMINALADI"));
}

QList<KeyedRow> salaryProfileChoices(Database &db)
{
    return keyedOrEmpty(db, QStringLiteral("MAASTANIMLARIT"), QStringLiteral("DOSYANO"),
                        QStringLiteral("MAASTANIMIADI"));
}

QList<KeyedRow> groupChoices(Database &db)
{
    QList<KeyedRow> out;
    // Groups are listed by distinct name and code, deleted ones included. There is no fallback for
    // a missing table here, so an absent GRUPT throws.
    QSqlQuery q = db.exec(QStringLiteral(
        "SELECT DISTINCT GRUPADI,GRUPKODU FROM GRUPT ORDER BY GRUPADI COLLATE TR, GRUPKODU"));
    while (nextRow(q))
        out.append({q.value(1).toLongLong(), q.value(0).toString()});
    return out;
}

QList<KeyedRow> liveGroups(Database &db)
{
    QList<KeyedRow> out;
    // Unlike groupChoices, this returns live rows only and applies no ordering.
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT DISTINCT GRUPADI, GRUPKODU FROM GRUPT WHERE ") + LIVE);
    while (nextRow(q))
        out.append({q.value(1).toLongLong(), q.value(0).toString()});
    return out;
}

QStringList maritalStatusChoices()
{
    // NONE_ITEM comes first so the box can show no choice; sexChoices has no such item.
    return {NONE_ITEM, QStringLiteral("Evli"), QStringLiteral("Bekar"), QStringLiteral("Boşanmış")};
}

QStringList bloodGroupChoices()
{
    return {NONE_ITEM,
            QStringLiteral("A Rh+"),
            QStringLiteral("B Rh+"),
            QStringLiteral("AB Rh+"),
            QStringLiteral("0 Rh+"),
            QStringLiteral("A Rh-"),
            QStringLiteral("B Rh-"),
            QStringLiteral("AB Rh-"),
            QStringLiteral("0 Rh-")};
}

QStringList sexChoices()
{
    return {QStringLiteral("Erkek"), QStringLiteral("Bayan")};
}

PersonChoiceLists personChoiceLists(Database &db)
{
    return {departmentChoices(db), terminalChoices(db), salaryProfileChoices(db), groupChoices(db)};
}

PersonChoiceLists personChoiceLists()
{
    Database db = openDb(PDKS_MDB);
    return personChoiceLists(db);
}

std::optional<PersonWithChoices> personWithChoices(qint64 dosyaNo)
{
    Database db = openDb(PDKS_MDB);
    // When the person is missing, the call returns before any choice list is read.
    std::optional<Person> p = readPerson(db, dosyaNo);
    if (!p)
        return std::nullopt;
    return PersonWithChoices{*p, personChoiceLists(db)};
}

} // namespace pdks
