#pragma once

// The fingerprint program's attendance database ATT2000.MDB in the terminal's
// folder.

#include "terminals/importrun.h"

namespace pdks::TerminalImport {

// Brings the database's punches into HAREKETT in one transaction, then keeps
// a copy in the backup folder.
Outcome importAttendanceDb(Context &ctx);

} // namespace pdks::TerminalImport
