/*
 * Holds the sort-order captions, the checks run on a report's criteria, and the code that loads
 * the lists for the criteria windows.
 */
#include "reports/criteria.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "personnel/departments.h"
#include "personnel/excusetypes.h"
#include "personnel/personchoices.h"

#include <QSqlQuery>

namespace pdks {

QStringList sortOrderCaptions()
{
    return {QStringLiteral("Ad Soyad"),
            QStringLiteral("Sicil No"),
            QStringLiteral("Kart No"),
            QStringLiteral("Departman-Alfabetik sıralı"),
            QStringLiteral("Departman-Sicil No'ya göre sıralı"),
            QStringLiteral("Departman-Kart No'ya göre sıralı")};
}

SortOrder sortOrderOf(const QString &caption)
{
    // The captions are listed in the enum's order, so a caption's index is its SortOrder value. An
    // unknown caption gives index −1, which falls back to AdSoyad.
    const qsizetype i = sortOrderCaptions().indexOf(caption);
    return i < 0 ? SortOrder::AdSoyad : SortOrder(i);
}

std::optional<Refusal<CriteriaField>> checkCriteria(const ReportCriteria &c)
{
    // A period refusal is returned at once, and the ranges are checked only when the period
    // passes.
    if (auto refusal = checkPeriod(c.start, c.end))
        return refusal;
    return checkRanges(c.sicilFrom, c.sicilTo, c.kartFrom, c.kartTo);
}

CriteriaLists criteriaLists(bool withExcuses)
{
    CriteriaLists out;
    Database pdks = openDb(PDKS_MDB);
    out.groups = liveGroups(pdks);
    out.departments = Departments::list(pdks);
    // The excuse types are queried only when asked for. Otherwise out.excuses stays empty.
    if (withExcuses)
        out.excuses = ExcuseTypes::list(pdks);
    return out;
}

} // namespace pdks
