/*
 * Serves the recompute window. It checks the period and the number ranges, picks the live persons
 * from PERSONELT that the criteria select, and passes each of them with the same first and last
 * day to storePersons in RECOMPUTE mode. In that mode only days that already have a stored row are
 * rewritten.
 */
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
    // The period is checked first, so its refusal is returned before any range refusal.
    if (auto refusal = checkPeriod(c.first, c.last))
        return refusal;
    return checkRanges(double(c.sicilFrom), double(c.sicilTo), double(c.kartFrom),
                       double(c.kartTo));
}

QList<qint64> recomputePersons(Database &pdks, const RecomputeCriteria &c)
{
    PersonRange range;
    range.sicilFrom = double(c.sicilFrom);
    range.sicilTo = double(c.sicilTo);
    range.kartFrom = double(c.kartFrom);
    range.kartTo = double(c.kartTo);
    range.department = c.department;
    range.group = c.group;
    QVariantList binds;
    // personRangeCondition returns the condition text and adds its values to binds, in the order
    // the placeholders appear.
    const QString sql = QStringLiteral("SELECT DOSYANO FROM PERSONELT WHERE ") + LIVE +
                        personRangeCondition(range, binds) + QStringLiteral(" ORDER BY rowid");
    QList<qint64> out;
    QSqlQuery q = pdks.exec(sql, binds);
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
    // When no one is chosen, the call succeeds without showing progress.
    if (persons.isEmpty())
        return std::nullopt;
    progress.start(int(persons.size()), QString());
    // The scope object ends the progress when the function returns.
    const ProgressScope ends(progress);
    return storePersons(persons, RECOMPUTE, progress);
}

RecomputeLists recomputeLists()
{
    RecomputeLists out;
    Database pdks = openDb(PDKS_MDB);
    out.groups = liveGroups(pdks);
    // stable_sort keeps table order among groups whose names compare equal.
    std::stable_sort(out.groups.begin(), out.groups.end(),
                     [](const KeyedRow &a, const KeyedRow &b) { return trLess(a.name, b.name); });
    out.departments = Departments::list(pdks);
    return out;
}

} // namespace pdks
