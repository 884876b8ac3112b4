#pragma once

// User accounts of SISTEM.MDB.

#include "platform/database.h"

#include <QList>
#include <optional>

namespace pdks {

struct UserRow
{
    QString name;
    QString storedPassword; // hash; empty = no password
    bool master = false;
    QString sqlKomut;
};

// Creates SISTEM.MDB with the administrator (name and first password from
// YONETICISIFRESI) and the login switched on. An existing file is left alone.
void KULLANICIVERITABANINIBASTANYAP();

// Opens SISTEM.MDB, creating it with its first rows when it is missing.
Database openSystemDb();

// The first live user whose name equals the given one, letter case ignored (Turkish).
std::optional<UserRow> findUser(Database &db, const QString &name);
// Live users that are not administrators, in table order.
QStringList listedUsers(Database &db);
// True when the typed password matches the stored one (an empty stored one
// matches only an empty typed one).
bool passwordMatches(const UserRow &user, const QString &typed);
// PROGRAMACILISINDASIFRESORULSUNMU: an empty value counts as 1.
bool loginAsked(Database &db);

} // namespace pdks
