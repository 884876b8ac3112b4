#pragma once

// The fingerprint program's attendance database ATT2000.MDB in the terminal's
// folder.

#include "terminals/importrun.h"

namespace pdks::TerminalImport {

inline const QString ATT2000_FILE = QStringLiteral("ATT2000.MDB");
// The stamp of the copy kept in the backup folder: the name, then the moment.
inline const QString ATT2000_COPY_STAMP = QStringLiteral("ddMMyyyyHHmmss");

// Brings the database's punches into HAREKETT in one transaction, then keeps
// a copy in the backup folder.
Outcome importAttendanceDb(Context &ctx);

} // namespace pdks::TerminalImport
