#pragma once

#include <QString>

namespace pdks {

// The data folder: PDKS_DIR when set, else the executable's folder. Every
// database, INI file and text file of the program lives there.
QString dataDir();
QString dataPath(const QString &fileName);
// Finds a file in a folder without regard to letter case; the exact path when none matches.
QString findFileNoCase(const QString &folder, const QString &fileName);

inline const QString BACKUP_INI = QStringLiteral("BACKUP.INI");

// Where backup copies go: the folder that BACKUP.INI names (the text after
// the first "=" of its first line, kept in YEDEKKLASORU) as a path of this
// machine, "\" read as "/" and a relative or another system's path taken
// under the data folder; the data folder itself when that folder does not
// exist or the file names none.
QString backupFolder();

} // namespace pdks
