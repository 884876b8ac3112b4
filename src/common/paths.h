#pragma once

#include <QString>

namespace pdks {

// The data folder: PDKS_DIR when set, else the executable's folder. Every
// database, INI file and text file of the program lives there.
QString dataDir();
QString dataPath(const QString &fileName);
// Finds a file in a folder without regard to letter case; the exact path when none matches.
QString findFileNoCase(const QString &folder, const QString &fileName);

} // namespace pdks
