#pragma once

#include <QString>

// The program's own reversible scrambler of the old password column. Stored
// passwords are hashed now (see password.h); this stays for the data it reads.
namespace VERISIFRELE {

QString SIFRELE(const QString &text);
QString SIFRECOZ(const QString &text);
// With an explicit key, for tests and tools.
QString SIFRELE(const QString &text, const QString &key);
QString SIFRECOZ(const QString &text, const QString &key);

} // namespace VERISIFRELE
