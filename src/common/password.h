#pragma once

#include <QString>

namespace pdks {

// Passwords are kept as salted PBKDF2-SHA256 hashes: "pbkdf2$<rounds>$<salt>$<hash>".
QString hashPassword(const QString &password);
bool verifyPassword(const QString &password, const QString &stored);
bool isPasswordHash(const QString &stored);

} // namespace pdks
