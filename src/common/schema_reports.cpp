#include "common/schema.h"
#include "common/tables.h"

namespace pdks {

void addReportTables(Schema &s)
{
    // Rounding of the period totals: exactly one row, edited and never added.
    s.add(PDKS_MDB, {QStringLiteral("RAPORAYARLARIT"),
                     {fDouble(QStringLiteral("YUVARLAMANOKTA")),
                      fDouble(QStringLiteral("YUVARLANACAKDEGER"))},
                     {},
                     {}});
    s.addInitialRow(PDKS_MDB, QStringLiteral("RAPORAYARLARIT"), {0, 0});
}

} // namespace pdks
