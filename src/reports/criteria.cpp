#include "reports/criteria.h"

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
    const qsizetype i = sortOrderCaptions().indexOf(caption);
    return i < 0 ? SortOrder::AdSoyad : SortOrder(i);
}

std::optional<Refusal<CriteriaField>> checkCriteria(const ReportCriteria &c)
{
    if (auto refusal = checkPeriod(c.start, c.end))
        return refusal;
    return checkRanges(c.sicilFrom, c.sicilTo, c.kartFrom, c.kartTo);
}

} // namespace pdks
