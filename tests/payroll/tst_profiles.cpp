// The salary profiles without their window: the table and its upgrade,
// saving and reading, the typed numbers and the rounding test.

#include "support/builders_payroll.h"
#include "support/builders_personnel.h"

#include "common/schema.h"
#include "common/timefmt.h"
#include "payroll/money.h"
#include "payroll/profiles.h"

#include <QSqlQuery>

using namespace pdks;
using namespace pdks::test;

namespace {

// An old profile table: the first fields only, and of the later groups the
// fields named.
void createOldTable(Database &db, const QStringList &laterFields)
{
    // These are the fields of the oldest layout; with the seven CEZA/CEZAKES pairs below, the
    // table has 27 columns before any later field.
    QStringList cols{"DOSYANO INTEGER",    "MAASTANIMIADI TEXT",      "AYLIKPUANTAJ REAL",
                     "GUNLUKPUANTAJ REAL", "FM1KATSAYI REAL",         "FM2KATSAYI REAL",
                     "FM3KATSAYI REAL",    "BULUNMAMAKATSAYISI REAL", "MAZERETKESINTISI INTEGER",
                     "KESILECEKGUN REAL",  "YUVARLANACAKDEGER REAL",  "YUVARLAMANOKTA REAL",
                     "SILINDIMI TEXT"};
    for (int i = 1; i <= 7; ++i)
        cols << QStringLiteral("CEZA%1 INTEGER").arg(i)
             << QStringLiteral("CEZAKES%1 INTEGER").arg(i);
    // Every later field gets REAL here, whatever type the current table gives it, which is enough
    // to mark it as present.
    for (const QString &f : laterFields)
        cols << f + QStringLiteral(" REAL");
    // The table is written by hand, so the next opening meets an old layout and has to upgrade it.
    db.execute(QStringLiteral("CREATE TABLE MAASTANIMLARIT (%1)").arg(cols.join(',')));
}

} // namespace

class tst_profiles : public QObject
{
    Q_OBJECT

private slots:
    void freshTableHasAllFields()
    {
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        // 58 is the full field count, and the upgrade tests expect the same number.
        QCOMPARE(db.fields("MAASTANIMLARIT").size(), 58);
    }

    // An old table gets the missing fields of each group, and only those are
    // filled: a field the table already had keeps its values.
    void upgradeOfAnOldTable()
    {
        DataDir dir;
        {
            Database db = Database::create(dir.file(PDKS_MDB), {});
            // Of the first group only FM2TUTAR, of the second CEZA9 and HESAPDONEMIGUNSAYISI.
            createOldTable(db, {"FM2TUTAR", "CEZA9", "HESAPDONEMIGUNSAYISI"});
            // Row 1 fills the three later fields it has; row 2 is marked deleted and leaves them
            // null.
            db.execute("INSERT INTO MAASTANIMLARIT (DOSYANO,MAASTANIMIADI,FM2TUTAR,CEZA9,"
                       "HESAPDONEMIGUNSAYISI) VALUES (1,'ESKİ',7.5,45,26)");
            db.execute("INSERT INTO MAASTANIMLARIT (DOSYANO,MAASTANIMIADI,SILINDIMI) VALUES "
                       "(2,'SİLİNMİŞ','1')");
        }
        Database db = openDb(PDKS_MDB);
        QCOMPARE(db.fields("MAASTANIMLARIT").size(), 58);
        // Both rows, the deleted one included, get the defaults of the added fields: rate mode 1,
        // amounts and steps 0, late and early coefficients 1.
        for (qint64 key : {1, 2}) {
            QCOMPARE(profileField(db, key, "ORANKULLAN").toInt(), 1);
            QCOMPARE(profileField(db, key, "FM1TUTAR").toDouble(), 0.0);
            QCOMPARE(profileField(db, key, "FM3TUTAR").toDouble(), 0.0);
            QCOMPARE(profileField(db, key, "CEZA8").toInt(), 0);
            QCOMPARE(profileField(db, key, "CEZAKES18").toInt(), 0);
            QCOMPARE(profileField(db, key, "GECKALMAKATSAYI").toDouble(), 1.0);
            QCOMPARE(profileField(db, key, "ERKENCIKMAKATSAYI").toDouble(), 1.0);
            QCOMPARE(profileField(db, key, "ISBASI_VARSA_CALISILAN_GUNU_DIKKATE_AL").toInt(), 0);
            QCOMPARE(profileField(db, key, "ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL").toInt(), 0);
        }
        // What was there stays.
        QCOMPARE(profileField(db, 1, "FM2TUTAR").toDouble(), 7.5);
        QCOMPARE(profileField(db, 1, "CEZA9").toInt(), 45);
        QCOMPARE(profileField(db, 1, "HESAPDONEMIGUNSAYISI").toInt(), 26);
        // Row 2's nulls stay null because only the added fields are filled.
        QVERIFY(profileField(db, 2, "FM2TUTAR").isNull());
        QVERIFY(profileField(db, 2, "HESAPDONEMIGUNSAYISI").isNull());
        // A second opening changes nothing.
        db.execute("UPDATE MAASTANIMLARIT SET ORANKULLAN=0");
        db.close();
        Database again = openDb(PDKS_MDB);
        QCOMPARE(profileField(again, 1, "ORANKULLAN").toInt(), 0);
    }

    void upgradeOfAnEmptyOldTableAddsTheFields()
    {
        DataDir dir;
        {
            Database db = Database::create(dir.file(PDKS_MDB), {});
            createOldTable(db, {});
        }
        Database db = openOrCreateDb(PDKS_MDB);
        QCOMPARE(db.fields("MAASTANIMLARIT").size(), 58);
        // An empty old table gains the fields and no rows.
        QCOMPARE(db.scalar("SELECT count(*) FROM MAASTANIMLARIT").toInt(), 0);
    }

    void saveAndReadBack()
    {
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        ProfileRecord p;
        // A name of a single space is accepted and read back unchanged.
        p.MAASTANIMIADI = " ";
        p.AYLIKPUANTAJ = 225;
        p.FMTUTAR = {12.5, 0, 3};
        p.ORANKULLAN = 0;
        // CEZA and CEZAKES are indexed from 0, so CEZA[2] is the column CEZA3. 6039 is 99:99 in
        // minutes.
        p.CEZA[2] = 10;
        p.CEZAKES[2] = 15;
        p.CEZA[17] = 6039;
        p.GECKALMAKATSAYI = 1.5;
        p.ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL = 1;
        p.MAZERETKESINTISI = 0;
        const qint64 key = saveProfile(db, p);
        // Keys start at 1 on an empty table and go up by one for each saved profile.
        QCOMPARE(key, 1);
        QCOMPARE(saveProfile(db, p), 2); // two profiles of one name are two rows
        const std::optional<ProfileRecord> back = readProfile(db, key);
        QVERIFY(back);
        QCOMPARE(back->MAASTANIMIADI, QStringLiteral(" "));
        QCOMPARE(back->FMTUTAR[0], 12.5);
        QCOMPARE(back->ORANKULLAN, 0);
        QCOMPARE(back->CEZA[2], 10);
        QCOMPARE(back->CEZAKES[2], 15);
        QCOMPARE(back->CEZA[17], 6039);
        QCOMPARE(back->GECKALMAKATSAYI, 1.5);
        QCOMPARE(back->ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL, 1);
        QCOMPARE(back->MAZERETKESINTISI, 1); // always stored as 1
        // Deleting marks the row instead of removing it. The row leaves profileRows, but
        // readProfile still finds it and its key stays taken, so the next profile gets 3.
        deleteProfile(db, key);
        QCOMPARE(profileRows(db).size(), 1);
        QVERIFY(readProfile(db, key)); // still found by its key
        ProfileRecord third;
        third.MAASTANIMIADI = "X";
        QCOMPARE(saveProfile(db, third), 3);
    }

    void boxMinutes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("minutes");
        // Minutes are the hours times 60 plus the minutes, read from the digits with no range
        // check. A blank box gives 0, a lone 5 in the hour place gives 300, 99:99 gives 5940 + 99
        // = 6039, and 25:70 gives 1500 + 70 = 1570.
        QTest::newRow("empty") << "  :  " << 0;
        QTest::newRow("lone 5") << "5 :  " << 300;
        QTest::newRow("00:30") << "00:30" << 30;
        QTest::newRow("99:99") << "99:99" << 6039;
        QTest::newRow("25:70") << "25:70" << 1570;
    }
    void boxMinutes()
    {
        QFETCH(QString, box);
        QFETCH(int, minutes);
        QCOMPARE(pdks::boxMinutes(box), minutes);
    }

    void typedNumbers_data()
    {
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("late");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("lateValue");
        // The late coefficient takes a decimal comma or a point. The days must be a whole number,
        // so a blank, a fraction or a value too large is refused, and so is a coefficient written
        // in words.
        QTest::newRow("turkish") << "30"
                                 << "1,5" << true << 1.5;
        QTest::newRow("point") << "26"
                               << "1.25" << true << 1.25;
        QTest::newRow("blank days") << " "
                                    << "1" << false << 0.0;
        QTest::newRow("fraction of a day") << "30,5"
                                           << "1" << false << 0.0;
        QTest::newRow("too many days") << "40000"
                                       << "1" << false << 0.0;
        QTest::newRow("letters") << "30"
                                 << "bir" << false << 0.0;
    }
    void typedNumbers()
    {
        QFETCH(QString, days);
        QFETCH(QString, late);
        QFETCH(bool, ok);
        QFETCH(double, lateValue);
        ProfileRecord p;
        // The list holds the days, the late coefficient and a third value fixed at 1. An empty
        // result means the numbers were taken into p; otherwise the result is the refusal with its
        // message.
        const auto refusal = readTypedNumbers({days, late, "1"}, &p);
        QCOMPARE(!refusal, ok);
        if (ok)
            QCOMPARE(p.GECKALMAKATSAYI, lateValue);
        else
            QVERIFY(!refusal->message.text.isEmpty());
    }

    void roundingTest_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("result"); // "-" for no change
        // An amount is rounded to a multiple of the step: the remainder rounds up when it is above
        // the point and down when it is at or below it. 1234 with step 5 leaves 4, above 2.5, so
        // it becomes 1235; 1232 leaves 2 and 1232.5 leaves 2.5, so both go down to 1230. Results
        // use a dot for thousands and a comma with two decimals.
        QTest::newRow("up") << "1234"
                            << "5"
                            << "2.5"
                            << "1.235,00";
        QTest::newRow("down") << "1232"
                              << "5"
                              << "2.5"
                              << "1.230,00";
        QTest::newRow("at the point rounds down") << "1232.5"
                                                  << "5"
                                                  << "2.5"
                                                  << "1.230,00";
        // A step of 0 gives a bare 0, and a point of 0 gives no result at all.
        QTest::newRow("step 0") << "1234"
                                << "0"
                                << "2.5"
                                << "0";
        QTest::newRow("point 0") << "1234"
                                 << "5"
                                 << "0"
                                 << "-";
        // 10.04 leaves 0.04 of a 0.25 step, below 0.05, so it becomes 10,00; 10.18 leaves 0.18, so
        // it becomes 10,25.
        QTest::newRow("cents") << "10.04"
                               << "0.25"
                               << "0.05"
                               << "10,00";
        QTest::newRow("cents up") << "10.18"
                                  << "0.25"
                                  << "0.05"
                                  << "10,25";
        // 123456789012.34 leaves 12.34 of 100, above 0.01, so it goes up to the next hundred and
        // keeps all its leading digits.
        QTest::newRow("large") << "123456789012.34"
                               << "100"
                               << "0.01"
                               << "123.456.789.100,00";
    }
    void roundingTest()
    {
        QFETCH(QString, amount);
        QFETCH(QString, step);
        QFETCH(QString, point);
        QFETCH(QString, result);
        const std::optional<QString> r = pdks::roundingTest(amount, step, point);
        // A missing result is compared as the "-" used in the data rows.
        QCOMPARE(r.value_or("-"), result);
    }
};

PDKS_GUILESS_TEST_MAIN(tst_profiles)
#include "tst_profiles.moc"
