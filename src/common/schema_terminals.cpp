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
    // The serial line to the directly driven terminals: at most one row.
    s.add(PDKS_MDB,
          {QStringLiteral("ILETISIMPARAMETRELERIT"),
           {fLong(QStringLiteral("COMPORT")), fLong(QStringLiteral("HIZ")),
            fLong(QStringLiteral("DATABITS")), fText(QStringLiteral("PARITY"), 1),
            fSingle(QStringLiteral("STOPBITS")), fText(QStringLiteral("MODEL"), 50),
            fLong(QStringLiteral("YAVASLATMA")), fInt(QStringLiteral("ILKTERMINALNUMARASI")),
            fInt(QStringLiteral("SONTERMINALNUMARASI"))},
           {},
           {}});
}

} // namespace pdks
