/*
 * Exercises the Database wrapper through QtTest slots, each starting from a fresh test::DataDir
 * and opening or creating a database file inside it. errorOf turns a thrown DbError into its
 * number, so error cases compare as plain integers, with 0 meaning nothing was thrown. sample()
 * builds a one-table schema for the small cases. Its KARTNO field must reject a repeated value
 * while accepting repeated Nulls, and the duplicate and transaction checks depend on that. The
 * other slots use the full schema through openDb, openOrCreateDb and createMissingDatabases.
 */
#include "common/dbfiles.h"
#include "common/schema.h"
#include "common/tables.h"
#include "failingdb.h"
#include "platform/database.h"
#include "testenv.h"

#include <QFile>
#include <QSqlQuery>

using namespace pdks;

class tst_database : public QObject
{
    Q_OBJECT

    static TableDef sample()
    {
        // KARTNO is a Double field whose last argument is true; errorNumbers shows it refusing a
        // second 5 and accepting two Nulls, and transactionsAreAllOrNothing uses the same refusal
        // to force a failure.
        FieldDef kart{QStringLiteral("KARTNO"), FieldType::Double, 0, true};
        return {QStringLiteral("T"),
                {fLong(QStringLiteral("DOSYANO")), fText(QStringLiteral("AD")), kart, fDeleted()},
                {}};
    }

    // Runs f and returns the number of the DbError it throws, or 0 when f returns normally;
    // exceptions of other types are not caught here and reach QtTest.
    static int errorOf(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const DbError &e) {
            return e.number();
        }
        return 0;
    }

private slots:
    // Each failure kind must come back with its own number: a missing file (through Database::open
    // and through openDb), a missing table, a missing field and a repeated card.
    void errorNumbers()
    {
        test::DataDir dir;
        QCOMPARE(errorOf([&] { Database::open(dir.file(QStringLiteral("YOK.MDB"))); }),
                 int(ErrFileNotFound));
        // openDb on a name that does not exist in the empty DataDir reports ErrFileNotFound, so it
        // does not create the file the way openOrCreateDb is used to below.
        QCOMPARE(errorOf([&] { openDb(PDKS_MDB); }), int(ErrFileNotFound));

        Database db = Database::create(dir.file(QStringLiteral("A.MDB")), {sample()});
        QCOMPARE(errorOf([&] { db.exec(QStringLiteral("SELECT * FROM YOKT")); }),
                 int(ErrTableNotFound));
        QCOMPARE(errorOf([&] { db.exec(QStringLiteral("SELECT YOKALAN FROM T")); }),
                 int(ErrFieldNotFound));
        // The first row with card 5 goes in; the next statement repeats the card and must throw.
        db.execute(QStringLiteral("INSERT INTO T (DOSYANO,KARTNO) VALUES (1,5)"));
        QCOMPARE(errorOf([&] {
                     db.execute(QStringLiteral("INSERT INTO T (DOSYANO,KARTNO) VALUES (2,5)"));
                 }),
                 int(ErrDuplicate));
        // Null cards do not collide: deleted persons free their card.
        db.execute(QStringLiteral("INSERT INTO T (DOSYANO,KARTNO) VALUES (3,NULL)"));
        db.execute(QStringLiteral("INSERT INTO T (DOSYANO,KARTNO) VALUES (4,NULL)"));
    }

    // Fills the file with 4096 bytes of 'x', so the file exists and the error must be
    // ErrNotADatabase, not ErrFileNotFound.
    void notADatabase()
    {
        test::DataDir dir;
        QFile f(dir.file(PDKS_MDB));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        QCOMPARE(errorOf([&] { openDb(PDKS_MDB); }), int(ErrNotADatabase));
    }

    // createMissingDatabases builds the full schema in the DataDir. The file is then altered:
    // DEPARTMANT is dropped and MCT is replaced by a two-column table holding one row. It is
    // closed and reopened so that openDb completes it.
    void schemaCreationAndFieldAddition()
    {
        test::DataDir dir;
        createMissingDatabases();
        Database db = openDb(PDKS_MDB);
        QVERIFY(db.hasTable(QStringLiteral("PERSONELT")));
        // The field name is given in lower case here, while the inserts elsewhere write ADSOYAD;
        // the lookup must still find it.
        QVERIFY(db.hasField(QStringLiteral("PERSONELT"), QStringLiteral("adsoyad")));
        // Lazy fields wait for the code that adds them.
        QVERIFY(!db.hasField(QStringLiteral("PERSONELT"), QStringLiteral("CEPTELEFONU")));

        // An old file lacking a table and a field is completed in place, rows kept.
        db.execute(QStringLiteral("DROP TABLE DEPARTMANT"));
        db.execute(QStringLiteral("DROP TABLE MCT"));
        db.execute(QStringLiteral("CREATE TABLE MCT (DOSYANO INTEGER, MCADI TEXT)"));
        db.execute(QStringLiteral("INSERT INTO MCT VALUES (1,'Rapor')"));
        // Closing first makes the second openDb see the altered file and run its completion step
        // on it.
        db.close();
        Database again = openDb(PDKS_MDB);
        QVERIFY(again.hasTable(QStringLiteral("DEPARTMANT")));
        QVERIFY(again.hasField(QStringLiteral("MCT"), QStringLiteral("UCRETLIMI")));
        // The row written into the reduced MCT is still readable after UCRETLIMI was added, so
        // completion adds the missing column rather than rebuilding the table.
        QCOMPARE(again.scalar(QStringLiteral("SELECT MCADI FROM MCT WHERE DOSYANO=1")).toString(),
                 QStringLiteral("Rapor"));
    }

    // The second insert repeats card 7 and throws inside the transaction. t is then destroyed
    // without commit, so the first insert is undone too and the count stays 0. The empty catch
    // lets the count check run.
    void transactionsAreAllOrNothing()
    {
        test::DataDir dir;
        Database db = Database::create(dir.file(QStringLiteral("A.MDB")), {sample()});
        try {
            Transaction t(db);
            db.execute(QStringLiteral("INSERT INTO T (DOSYANO,KARTNO) VALUES (1,7)"));
            db.execute(QStringLiteral("INSERT INTO T (DOSYANO,KARTNO) VALUES (2,7)"));
            t.commit();
        } catch (const DbError &) {
        }
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 0);
    }

    // Spliced into the SQL text, the value would close the string and start a new statement. Bound
    // through the ? placeholders, it is stored character for character, and T still exists for the
    // SELECT.
    void boundValuesOnly()
    {
        test::DataDir dir;
        Database db = Database::create(dir.file(QStringLiteral("A.MDB")), {sample()});
        const QString evil = QStringLiteral("x'); DROP TABLE T; --");
        db.execute(QStringLiteral("INSERT INTO T (DOSYANO,AD) VALUES (?,?)"), {1, evil});
        QCOMPARE(db.scalar(QStringLiteral("SELECT AD FROM T")).toString(), evil);
    }

    void turkishCollation()
    {
        test::DataDir dir;
        Database db = Database::create(dir.file(QStringLiteral("A.MDB")), {sample()});
        const QStringList names{
            QStringLiteral("Şule"),   QStringLiteral("Cem"), QStringLiteral("Üzeyir"),
            QStringLiteral("İsmail"), QStringLiteral("ısı"), QStringLiteral("Çağrı"),
            QStringLiteral("Ilgaz"),  QStringLiteral("Oya"), QStringLiteral("Öztürk")};
        int k = 0;
        // ++k gives the rows keys 1 to 9 in the order of names, so the result order comes from the
        // collation alone.
        for (const QString &n : names)
            db.execute(QStringLiteral("INSERT INTO T (DOSYANO,AD) VALUES (?,?)"), {++k, n});
        QStringList got;
        QSqlQuery q = db.exec(QStringLiteral("SELECT AD FROM T ORDER BY AD COLLATE TR"));
        while (q.next())
            got << q.value(0).toString();
        QCOMPARE(got,
                 QStringList(
                     {QStringLiteral("Cem"), QStringLiteral("Çağrı"), QStringLiteral("Ilgaz"),
                      QStringLiteral("ısı"), QStringLiteral("İsmail"), QStringLiteral("Oya"),
                      QStringLiteral("Öztürk"), QStringLiteral("Şule"), QStringLiteral("Üzeyir")}));
    }

    // copyTo must produce a file that Database::open accepts and that holds the inserted row. The
    // second call checks that an existing target is overwritten rather than refused.
    void consistentCopy()
    {
        test::DataDir dir;
        Database db = Database::create(dir.file(QStringLiteral("A.MDB")), {sample()});
        db.execute(QStringLiteral("INSERT INTO T (DOSYANO,AD) VALUES (1,'a')"));
        db.copyTo(dir.file(QStringLiteral("B.MDB")));
        db.copyTo(dir.file(QStringLiteral("B.MDB"))); // an older copy is replaced
        Database copy = Database::open(dir.file(QStringLiteral("B.MDB")));
        QCOMPARE(copy.scalar(QStringLiteral("SELECT AD FROM T")).toString(), QStringLiteral("a"));
    }

    // While ro lives, the DataDir folder is read-only, so openOrCreateDb cannot create the file
    // and must report ErrNoAccess. The number is kept in n and compared after the block, once ro
    // has been destroyed.
    void readOnlyFolder()
    {
        test::DataDir dir;
        int n = 0;
        {
            test::ReadOnlyFolder ro(dir.path());
            if (!ro.effective())
                QSKIP("this machine cannot make a folder read-only");
            n = errorOf([&] { openOrCreateDb(PDKS_MDB); });
        }
        QCOMPARE(n, int(ErrNoAccess));
    }
};

PDKS_GUILESS_TEST_MAIN(tst_database)
#include "tst_database.moc"
