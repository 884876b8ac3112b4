#pragma once

// The opening options: AYARLART of PDKS.MDB (one row) and the login switch of SISTEM.MDB.

#include "platform/database.h"

#include <optional>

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

// The opening settings window's values: the login switch of SISTEM.MDB, then
// the options of PDKS.MDB.
struct OpeningSettings
{
    bool loginAsked = false;
    OpeningOptions options;
};
OpeningSettings readOpeningSettings();
// Sets the login switch when one is given, then writes the options.
void writeOpeningSettings(std::optional<bool> askLogin, const OpeningOptions &o);

} // namespace pdks
