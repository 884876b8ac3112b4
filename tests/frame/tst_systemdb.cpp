/*
 * Checks the system database that openSystemDb creates in an empty data folder. It must ask for a
 * login and list no users, yet still hold one master account whose password is stored as a hash. A
 * second test covers a user with no password, a row flagged deleted, and the login setting set to
 * 0 or NULL.
 */
#include "common/dbfiles.h"
#include "common/password.h"
#include "common/tables.h"
#include "frame/users.h"
#include "testenv.h"

#include <QFileInfo>

using namespace pdks;

class tst_systemdb : public QObject
{
    Q_OBJECT

private slots:
    void freshSystemDatabase()
    {
        test::DataDir dir;
        // The file must not exist yet, so the open below is what creates it.
        QVERIFY(!QFileInfo::exists(dir.file(SISTEM_MDB)));
        Database db = openSystemDb();
        QVERIFY(loginAsked(db));
        QCOMPARE(listedUsers(db), QStringList()); // the administrator is never listed
        const auto admin = findUser(db, QStringLiteral("kolyen"));
        QVERIFY(admin);
        QVERIFY(admin->master);
        // Stored as a hash, never as the password or its scrambled form.
        QVERIFY(isPasswordHash(admin->storedPassword));
        QVERIFY(passwordMatches(*admin, QStringLiteral("KOLYEN")));
        QVERIFY(!passwordMatches(*admin, QStringLiteral("kolyen")));
        QVERIFY(!findUser(db, QStringLiteral("yok")));
    }

    void emptyPasswordAndDeletedRows()
    {
        test::DataDir dir;
        Database db = openSystemDb();
        db.execute(QStringLiteral(
            "INSERT INTO KULLANICIT (KULLANICIADI,MASTER,SQLKOMUT) VALUES ('Işık',0,'1')"));
        db.execute(QStringLiteral(
            "INSERT INTO KULLANICIT (KULLANICIADI,MASTER,SILINDIMI) VALUES ('Eski',0,'1')"));
        QCOMPARE(listedUsers(db), QStringList{QStringLiteral("Işık")});
        // The stored name 'Işık' is found under the upper-case 'IŞIK', so name lookup ignores
        // case, dotless ı included.
        const auto u = findUser(db, QStringLiteral("IŞIK"));
        QVERIFY(u);
        // The row was inserted without a password, so only the empty password matches.
        QVERIFY(passwordMatches(*u, QString()));
        QVERIFY(!passwordMatches(*u, QStringLiteral("x")));
        QVERIFY(!findUser(db, QStringLiteral("eski")));
        db.execute(
            QStringLiteral("UPDATE SIFREACILISAYARLARIT SET PROGRAMACILISINDASIFRESORULSUNMU=0"));
        // Only an explicit 0 turns the login question off; a NULL value counts as asking.
        QVERIFY(!loginAsked(db));
        db.execute(QStringLiteral(
            "UPDATE SIFREACILISAYARLARIT SET PROGRAMACILISINDASIFRESORULSUNMU=NULL"));
        QVERIFY(loginAsked(db));
    }
};

PDKS_GUILESS_TEST_MAIN(tst_systemdb)
#include "tst_systemdb.moc"
