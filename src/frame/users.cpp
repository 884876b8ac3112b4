/*
 * Keeps the user accounts and the start-up login switch of the system database, and every entry
 * point opens it through openSystemDb. That call first creates the tables and adds an
 * administrator and the switch row when they are missing. Login and list lookups read only live
 * rows (the LIVE condition) in rowid order and compare names in code with Turkish case folding.
 * The user window's list is then sorted in Turkish order. storeUser runs checkUser before
 * saveUser, which writes the row and the switch in one transaction; administrator rows are found
 * by their MASTER flag, and deleteUser leaves them alone.
 */
#include "frame/users.h"

#include "common/dbfiles.h"
#include "common/password.h"
#include "common/paths.h"
#include "common/schema.h"
#include "common/settings.h"
#include "common/tables.h"
#include "common/turkish.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <algorithm>

namespace pdks {

void KULLANICIVERITABANINIBASTANYAP()
{
    // The tables, the administrator and the login switch come in one
    // transaction: a start killed half way leaves an empty file at worst, and
    // a user table without a live user gets its administrator back, so nobody
    // is ever locked out.
    Database db = Database::create(dataPath(SISTEM_MDB), {});
    Transaction t(db);
    db.ensureTables(Schema::instance().tables(SISTEM_MDB));
    // Counting only live rows means a table whose users are all marked still gets a fresh
    // administrator.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM KULLANICIT WHERE %1").arg(LIVE)).toInt() ==
        0) {
        // The same setting gives both the administrator's name and its password, and only the hash
        // of the password is stored.
        const QString admin = Settings::YONETICISIFRESI();
        db.execute(
            QStringLiteral("INSERT INTO KULLANICIT (KULLANICIADI,SIFRE,MASTER) VALUES (?,?,1)"),
            {admin, hashPassword(admin)});
    }
    // The switch row is added only into an empty table, with 1, meaning the password is asked at
    // start-up.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM SIFREACILISAYARLARIT")).toInt() == 0)
        db.execute(QStringLiteral(
            "INSERT INTO SIFREACILISAYARLARIT (PROGRAMACILISINDASIFRESORULSUNMU) VALUES (1)"));
    t.commit();
}

Database openSystemDb()
{
    // The inserts above are guarded by counts, so calling this on every open adds nothing to
    // tables that already hold rows.
    KULLANICIVERITABANINIBASTANYAP();
    return openDb(SISTEM_MDB);
}

std::optional<UserRow> findUser(Database &db, const QString &name)
{
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT KULLANICIADI,SIFRE,MASTER,SQLKOMUT FROM KULLANICIT "
                               "WHERE %1 ORDER BY rowid")
                    .arg(LIVE));
    // The name match is done in code, not in SQL, so the first live row in rowid order that
    // trEqualsNoCase accepts is the one returned.
    while (nextRow(q)) {
        if (!trEqualsNoCase(q.value(0).toString(), name))
            continue;
        return UserRow{q.value(0).toString(), q.value(1).toString(), q.value(2).toInt() != 0,
                       q.value(3).toString()};
    }
    return std::nullopt;
}

QStringList listedUsers(Database &db)
{
    QStringList out;
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT KULLANICIADI,MASTER FROM KULLANICIT WHERE %1 ORDER BY rowid")
                    .arg(LIVE));
    // Only MASTER 0 rows are listed; a Null MASTER also reads as 0, so such a row is listed too.
    while (nextRow(q))
        if (q.value(1).toInt() == 0)
            out << q.value(0).toString();
    return out;
}

bool passwordMatches(const UserRow &user, const QString &typed)
{
    // With no stored hash, verifyPassword is never called, and only an empty typed text is
    // accepted.
    if (user.storedPassword.isEmpty())
        return typed.isEmpty();
    return verifyPassword(typed, user.storedPassword);
}

bool loginAsked(Database &db)
{
    const QVariant v = db.scalar(
        QStringLiteral("SELECT PROGRAMACILISINDASIFRESORULSUNMU FROM SIFREACILISAYARLARIT"));
    // A Null or empty value counts as asked. Otherwise only 1 means asked, so 0, 2 or non-numeric
    // text all mean not asked.
    if (v.isNull() || v.toString().isEmpty())
        return true;
    return v.toInt() == 1;
}

void setLoginAsked(Database &db, bool asked)
{
    const int v = asked ? 1 : 0;
    // Inserting only into an empty table keeps the table at one row, and the UPDATE without WHERE
    // rewrites every row there is.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM SIFREACILISAYARLARIT")).toInt() == 0)
        db.execute(
            QStringLiteral(
                "INSERT INTO SIFREACILISAYARLARIT (PROGRAMACILISINDASIFRESORULSUNMU) VALUES (?)"),
            {v});
    else
        db.execute(
            QStringLiteral("UPDATE SIFREACILISAYARLARIT SET PROGRAMACILISINDASIFRESORULSUNMU=?"),
            {v});
}

QList<UserItem> userItems(Database &db)
{
    QList<UserItem> out;
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT KULLANICIADI,MASTER FROM KULLANICIT WHERE %1 ORDER BY rowid")
                    .arg(LIVE));
    while (nextRow(q))
        out.append({q.value(0).toString(), q.value(1).toInt() != 0});
    // The sort is stable, so names that trLess ranks as equal keep their rowid order.
    std::stable_sort(out.begin(), out.end(),
                     [](const UserItem &a, const UserItem &b) { return trLess(a.name, b.name); });
    return out;
}

namespace {
UserRow rowFrom(const QSqlQuery &q)
{
    return UserRow{q.value(0).toString(), q.value(1).toString(), q.value(2).toInt() != 0,
                   q.value(3).toString()};
}
} // namespace

std::optional<UserRow> loadUser(Database &db, const UserItem &item)
{
    // An administrator item takes the first MASTER<>0 row whatever its name. A plain item takes
    // the first row with exactly that name. Neither branch filters on LIVE.
    QSqlQuery q = item.master
                      ? db.exec(QStringLiteral("SELECT KULLANICIADI,SIFRE,MASTER,SQLKOMUT FROM "
                                               "KULLANICIT WHERE MASTER<>0 ORDER BY rowid"))
                      : db.exec(QStringLiteral("SELECT KULLANICIADI,SIFRE,MASTER,SQLKOMUT FROM "
                                               "KULLANICIT WHERE KULLANICIADI=? ORDER BY rowid"),
                                {item.name});
    if (!nextRow(q))
        return std::nullopt;
    return rowFrom(q);
}

bool userNameTaken(Database &db, const QString &name)
{
    // Every row is read, marked ones included, so the name of a marked user stays taken.
    QSqlQuery q = db.exec(QStringLiteral("SELECT KULLANICIADI FROM KULLANICIT"));
    while (nextRow(q))
        if (trEqualsNoCase(q.value(0).toString(), name))
            return true;
    return false;
}

std::optional<Refusal<UserField>> checkUser(Database &db, const QString &name,
                                            const QString &oldName, bool adding)
{
    // An empty name is refused before any database read.
    if (name.isEmpty())
        return Refusal<UserField>{{QStringLiteral("Kullanıcı adını boş geçemezsiniz."),
                                   QStringLiteral("Uyarı"), UserMessage::Critical},
                                  UserField::Name};
    // A name that differs from the loaded one only in letter case still finds
    // the old row, so such a rename is refused too.
    if ((adding || name != oldName) && userNameTaken(db, name))
        return Refusal<UserField>{
            {name + QStringLiteral(" adlı kullanıcı sistemde kayıtlı, lütfen başka bir kullanıcı "
                                   "adı deneyiniz."),
             QStringLiteral("Kullanıcı tanımlı"), UserMessage::Information},
            UserField::Name};
    return std::nullopt;
}

void saveUser(Database &db, const UserEdit &edit, const std::optional<UserItem> &existing)
{
    Transaction t(db);
    QVariant password; // Null: no password
    // Password stays Null when none was typed or the text is empty. On insert both store Null; on
    // update the SIFRE column is written only when a password is present.
    if (edit.password && !edit.password->isEmpty())
        password = hashPassword(*edit.password);
    // The daily-view choice is stored as the text "1" or "0" in SQLKOMUT.
    const int daily = edit.dailyView ? 1 : 0;
    if (!existing) {
        db.execute(
            QStringLiteral("INSERT INTO KULLANICIT (KULLANICIADI,SIFRE,SQLKOMUT) VALUES (?,?,?)"),
            {edit.name, password, QString::number(daily)});
    } else {
        // An administrator's row is found by its flag, so renaming it cannot lose it. Other rows
        // are found by the name they were loaded with.
        const QString where =
            existing->master ? QStringLiteral("MASTER<>0") : QStringLiteral("KULLANICIADI=?");
        // Bind order follows the placeholders: new name, SQLKOMUT, SIFRE when present, then the
        // old name for the WHERE.
        QVariantList binds{edit.name, QString::number(daily)};
        QString set = QStringLiteral("KULLANICIADI=?,SQLKOMUT=?");
        if (edit.password) {
            set += QStringLiteral(",SIFRE=?");
            binds << password;
        }
        if (!existing->master)
            binds << existing->name;
        // The rowid subquery with LIMIT 1 makes sure only the first matching row is rewritten,
        // even when several rows share the name.
        db.execute(QStringLiteral("UPDATE KULLANICIT SET %1 WHERE rowid=(SELECT rowid FROM "
                                  "KULLANICIT WHERE %2 ORDER BY rowid LIMIT 1)")
                       .arg(set, where),
                   binds);
    }
    // The switch is written inside the same transaction, so it commits together with the user row.
    setLoginAsked(db, edit.loginAsked);
    t.commit();
}

void deleteUser(Database &db, const QString &name)
{
    // Only rows whose MASTER is Null or 0 are deleted, so a call with the administrator's name
    // removes nothing.
    db.execute(QStringLiteral("DELETE FROM KULLANICIT WHERE KULLANICIADI=? AND "
                              "(MASTER IS NULL OR MASTER=0)"),
               {name});
}

QList<UserItem> userItems()
{
    Database db = openSystemDb();
    return userItems(db);
}

UserView readUser(const UserItem &item)
{
    Database db = openSystemDb();
    return {loginAsked(db), loadUser(db, item)};
}

std::optional<Refusal<UserField>> storeUser(const UserEdit &edit, const QString &oldName,
                                            const std::optional<UserItem> &existing)
{
    Database db = openSystemDb();
    // A missing existing item means adding, which makes checkUser test the name even when it
    // equals oldName.
    if (std::optional<Refusal<UserField>> refusal = checkUser(db, edit.name, oldName, !existing))
        return refusal;
    saveUser(db, edit, existing);
    return std::nullopt;
}

void deleteUser(const QString &name)
{
    Database db = openSystemDb();
    deleteUser(db, name);
}

} // namespace pdks
