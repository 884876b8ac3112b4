#include "frame/users.h"

#include "common/dbfiles.h"
#include "common/password.h"
#include "common/paths.h"
#include "common/settings.h"
#include "common/tables.h"
#include "common/turkish.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace pdks {

void KULLANICIVERITABANINIBASTANYAP()
{
    if (QFileInfo::exists(dataPath(SISTEM_MDB)))
        return;
    Database db = openOrCreateDb(SISTEM_MDB);
    Transaction t(db);
    const QString admin = Settings::YONETICISIFRESI();
    db.execute(QStringLiteral("INSERT INTO KULLANICIT (KULLANICIADI,SIFRE,MASTER) VALUES (?,?,1)"),
               {admin, hashPassword(admin)});
    db.execute(QStringLiteral(
        "INSERT INTO SIFREACILISAYARLARIT (PROGRAMACILISINDASIFRESORULSUNMU) VALUES (1)"));
    t.commit();
}

Database openSystemDb()
{
    KULLANICIVERITABANINIBASTANYAP();
    return openDb(SISTEM_MDB);
}

std::optional<UserRow> findUser(Database &db, const QString &name)
{
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT KULLANICIADI,SIFRE,MASTER,SQLKOMUT FROM KULLANICIT "
                               "WHERE %1 ORDER BY rowid")
                    .arg(LIVE));
    while (q.next()) {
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
    while (q.next())
        if (q.value(1).toInt() == 0)
            out << q.value(0).toString();
    return out;
}

bool passwordMatches(const UserRow &user, const QString &typed)
{
    if (user.storedPassword.isEmpty())
        return typed.isEmpty();
    return verifyPassword(typed, user.storedPassword);
}

bool loginAsked(Database &db)
{
    const QVariant v = db.scalar(
        QStringLiteral("SELECT PROGRAMACILISINDASIFRESORULSUNMU FROM SIFREACILISAYARLARIT"));
    if (v.isNull() || v.toString().isEmpty())
        return true;
    return v.toInt() == 1;
}

} // namespace pdks
