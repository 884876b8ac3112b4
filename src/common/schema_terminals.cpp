#include "common/schema.h"
#include "common/tables.h"

namespace pdks {

void addTerminalTables(Schema &s)
{
    // One card punch a row. The index serves the insertion rule's duplicate
    // test (card and moment) and every reader that takes a card's punches by
    // moment; an older file gets it when it is opened.
    s.add(PDKS_MDB, {QStringLiteral("HAREKETT"),
                     {fLong(QStringLiteral("DOSYANO")), fDate(QStringLiteral("TARIH")),
                      fDate(QStringLiteral("SAAT")), fDouble(QStringLiteral("KART")), fDeleted()},
                     {},
                     {{QStringLiteral("KART"), QStringLiteral("SAAT")}}});
    // Terminals whose punches come in through their makers' programs and files.
    s.add(
        PDKS_MDB,
        {QStringLiteral("TERMINALT"),
         {fLong(QStringLiteral("TERMINALDOSYANO")), fText(QStringLiteral("TERMINALADI"), 30),
          fText(QStringLiteral("TERMINALNO"), 10), fText(QStringLiteral("ILETISIMDOSYAYOLU"), 255),
          fText(QStringLiteral("TERMINALMODELI"), 50), fDeleted()},
         {},
         {}});
    // The serial line to the directly driven terminals: at most one row. The
    // terminal range came later: a table without it gets both fields, and 0
    // in its row, from the code that reads it (ILETISIMTABLOSUNAALANEKLE).
    FieldDef first = fInt(QStringLiteral("ILKTERMINALNUMARASI"));
    FieldDef last = fInt(QStringLiteral("SONTERMINALNUMARASI"));
    first.lazy = last.lazy = true;
    s.add(PDKS_MDB, {QStringLiteral("ILETISIMPARAMETRELERIT"),
                     {fLong(QStringLiteral("COMPORT")), fLong(QStringLiteral("HIZ")),
                      fLong(QStringLiteral("DATABITS")), fText(QStringLiteral("PARITY"), 1),
                      fSingle(QStringLiteral("STOPBITS")), fText(QStringLiteral("MODEL"), 50),
                      fLong(QStringLiteral("YAVASLATMA")), first, last},
                     {},
                     {}});
}

} // namespace pdks
