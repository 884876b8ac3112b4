#include "engine/recompute.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/turkish.h"
#include "engine/storedresults.h"
#include "personnel/departments.h"
#include "personnel/personchoices.h"

#include <algorithm>

namespace pdks {

std::optional<Refusal<CriteriaField>> checkRecompute(const RecomputeCriteria &c)
{
    if (auto refusal = checkPeriod(c.first, c.last))
        return refusal;
    return checkRanges(double(c.sicilFrom), double(c.sicilTo), double(c.kartFrom),
                       double(c.kartTo));
}

QList<qint64> recomputePersons(Database &pdks, const RecomputeCriteria &c)
{
    QString where;
    QVariantList binds;
    if (c.sicilFrom != 0 && c.sicilTo != 0) {
        where = QStringLiteral("SICILNO >= ? AND SICILNO <= ?");
        binds = {c.sicilFrom, c.sicilTo};
    } else if (c.department != 0) {
        where = QStringLiteral("DEPARTMAN = ?");
        binds = {c.department};
    } else if (c.group != 0) {
        where = QStringLiteral("GRUP = ?");
        binds = {c.group};
    } else if (c.kartFrom != 0 && c.kartTo != 0) {
        where = QStringLiteral("KARTNO >= ? AND KARTNO <= ?");
        binds = {c.kartFrom, c.kartTo};
    }
    QString sql = QStringLiteral("SELECT DOSYANO FROM PERSONELT WHERE ") + LIVE;
    if (!where.isEmpty())
        sql += QStringLiteral(" AND (") + where + QLatin1Char(')');
    QList<qint64> out;
    QSqlQuery q = pdks.exec(sql + QStringLiteral(" ORDER BY rowid"), binds);
    while (nextRow(q))
        out << q.value(0).toLongLong();
    return out;
}

std::optional<DbError> runRecompute(const RecomputeCriteria &c, const Progress &progress)
{
    QList<PersonDays> persons;
    try {
        Database pdks = openDb(PDKS_MDB);
        for (qint64 key : recomputePersons(pdks, c))
            persons << PersonDays{key, c.first, c.last};
    } catch (const DbError &e) {
        return e;
    }
    if (persons.isEmpty())
        return std::nullopt;
    progress.start(int(persons.size()), QString());
    const ProgressScope ends(progress);
    return storePersons(persons, RECOMPUTE, progress);
}

RecomputeLists recomputeLists()
{
    RecomputeLists out;
    Database pdks = openDb(PDKS_MDB);
    out.groups = liveGroups(pdks);
    std::stable_sort(out.groups.begin(), out.groups.end(),
                     [](const KeyedRow &a, const KeyedRow &b) { return trLess(a.name, b.name); });
    out.departments = Departments::list(pdks);
    return out;
}

} // namespace pdks
