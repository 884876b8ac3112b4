#pragma once

// User accounts of SISTEM.MDB.

#include "common/refusal.h"
#include "common/util.h"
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
// YONETICISIFRESI) and the login switched on, all in one transaction. An
// existing file keeps its rows; one whose user table holds no live user gets
// the administrator again.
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
// Writes PROGRAMACILISINDASIFRESORULSUNMU (adds the one row when it is missing).
void setLoginAsked(Database &db, bool asked);

// The user window's list: live users in Turkish order; the administrator's
// item is told apart by its flag, never by its text.
struct UserItem
{
    QString name;
    bool master = false;
};
QList<UserItem> userItems(Database &db);
// The row of a list item: the administrator's row for its item, else the row
// with exactly that name.
std::optional<UserRow> loadUser(Database &db, const UserItem &item);
// True when any row (marked ones too) has the name, letter case ignored.
bool userNameTaken(Database &db, const QString &name);

// The box a refusal points to.
enum class UserField { Name };

// The checks of a save, in their order; nullopt when the record may be stored.
// oldName is the name as loaded (empty when adding).
std::optional<Refusal<UserField>> checkUser(Database &db, const QString &name,
                                            const QString &oldName, bool adding);

struct UserEdit
{
    QString name;
    // The typed new password; nullopt keeps the stored one, an empty text
    // leaves the user without a password.
    std::optional<QString> password;
    bool dailyView = false;
    bool loginAsked = true;
};
// Adds a user (existing = nullopt) or rewrites the row of the given item,
// together with the login switch, in one transaction.
void saveUser(Database &db, const UserEdit &edit, const std::optional<UserItem> &existing);
// Removes the row with exactly that name; administrators are never removed.
void deleteUser(Database &db, const QString &name);

// The user window's work, each on SISTEM.MDB opened for the call.
QList<UserItem> userItems();
// A list item's row with the program-wide login switch.
struct UserView
{
    bool loginAsked = true;
    std::optional<UserRow> row;
};
UserView readUser(const UserItem &item);
// The checks of a save, then the save: the refusal, or nullopt once stored.
std::optional<Refusal<UserField>> storeUser(const UserEdit &edit, const QString &oldName,
                                            const std::optional<UserItem> &existing);
void deleteUser(const QString &name);

} // namespace pdks
