#pragma once

// The opening options: AYARLART of PDKS.MDB (one row) and the login switch of SISTEM.MDB.

#include "platform/database.h"

namespace pdks {

struct OpeningOptions
{
    int PROGRAMACILIRKENOTOMATIKHESAPLA = 1;
    int ARKAPLANRESMIYUKLENSIN = 1;
};

// The one row of AYARLART; a database without the row gives the defaults above.
OpeningOptions readOpeningOptions(Database &pdksDb);
// Writes the row, adding it when the database has none.
void writeOpeningOptions(Database &pdksDb, const OpeningOptions &o);

} // namespace pdks
