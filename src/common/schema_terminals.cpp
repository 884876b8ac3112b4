#include "common/schema.h"
#include "common/tables.h"

namespace pdks {

void addTerminalTables(Schema &s)
{
    // One card punch a row; SAAT keeps the seconds ("yyyy-MM-dd HH:mm:ss").
    s.add(PDKS_MDB, {QStringLiteral("HAREKETT"),
                     {fLong(QStringLiteral("DOSYANO")), fDate(QStringLiteral("TARIH")),
                      fDate(QStringLiteral("SAAT")), fDouble(QStringLiteral("KART")), fDeleted()},
                     {},
                     {{QStringLiteral("KART"), QStringLiteral("SAAT")}}});
}

} // namespace pdks
