/*
 * Turns the typed person criteria into the range checks and a PERSONELT query. The query returns
 * each selected person's key and raw MAAS value.
 */
#include "payroll/personrange.h"

#include "common/dbfiles.h"
#include "common/tables.h"

#include <QSqlQuery>

namespace pdks {

std::optional<Refusal<CriteriaField>> checkRanges(const PersonCriteria &c)
{
    const PersonRange r = c.range();
    return checkRanges(r.sicilFrom, r.sicilTo, r.kartFrom, r.kartTo);
}

QList<AdvancePerson> selectPersons(Database &db, const PersonCriteria &c)
{
    QVariantList binds;
    // personRangeCondition fills binds as it builds its condition, so the SQL text must be built
    // before the query runs.
    const QString sql = QStringLiteral("SELECT DOSYANO, MAAS FROM PERSONELT WHERE ") + LIVE +
                        personRangeCondition(c.range(), binds) + QStringLiteral(" ORDER BY rowid");
    QSqlQuery q = db.exec(sql, binds);
    QList<AdvancePerson> persons;
    while (q.next())
        persons.append({q.value(0).toLongLong(), q.value(1)});
    return persons;
}

QList<AdvancePerson> selectPersons(const PersonCriteria &c)
{
    Database db = openDb(PDKS_MDB);
    return selectPersons(db, c);
}

} // namespace pdks
