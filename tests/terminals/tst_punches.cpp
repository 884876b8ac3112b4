/*
 * Tests how terminal punches reach the HAREKETT table. Rows are seeded directly with SQL, then
 * PunchInserter (inside a Transaction) or the free HAREKETEKLE adds punches, and the table is read
 * back to check the duplicate rule, the seconds that are dropped and the next DOSYANO key. Other
 * tests cover readCard's text-to-number rules and punchFromFields/checkPunch, which throw
 * PunchError number 13 with a Turkish description. The last tests show that a thrown error rolls
 * back the whole source and that a database lacking the table raises a DbError.
 */
#include "common/dbfiles.h"
#include "common/tables.h"
#include "support/testenv.h"
#include "terminals/punches.h"
#include "testenv.h"

#include <QSqlQuery>

using namespace pdks;

namespace {

// One HAREKETT row as seeded: key goes to DOSYANO, card to KART, saat to SAAT and deleted to
// SILINDIMI.
struct Row
{
    qint64 key;
    double card;
    QString saat;
    // A null QVariant stores NULL, which counts as live; "1" marks the row deleted.
    QVariant deleted;
    // Left empty, TARIH is taken from the first ten characters of saat, its date part.
    QString tarih = {};
};

// Inserts the rows in list order with plain SQL, bypassing the punch rules, so duplicates and gaps
// in keys can be set up freely.
void seed(Database &db, const QList<Row> &rows)
{
    for (const Row &r : rows)
        db.execute(
            QStringLiteral("INSERT INTO HAREKETT (DOSYANO,TARIH,SAAT,KART,SILINDIMI) "
                           "VALUES (?,?,?,?,?)"),
            {r.key, r.tarih.isEmpty() ? r.saat.left(10) : r.tarih, r.saat, r.card, r.deleted});
}

// Parses only this exact pattern; any other text gives an invalid QDateTime.
QDateTime at(const QString &iso)
{
    return QDateTime::fromString(iso, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

// Lets a QList<Row> be a column of QTest data.
Q_DECLARE_METATYPE(QList<Row>)

class tst_punches : public QObject
{
    Q_OBJECT

private slots:
    void insertionRule_data()
    {
        QTest::addColumn<QList<Row>>("existing");
        QTest::addColumn<QList<double>>("cards");
        QTest::addColumn<QStringList>("moments"); // handed over with their seconds
        QTest::addColumn<QList<bool>>("added");
        QTest::addColumn<qint64>("lastKey");   // key of the last row added
        QTest::addColumn<QString>("lastSaat"); // SAAT of the last row added

        // Every punch in these rows is on card 4711 unless stated otherwise.
        const QString m = QStringLiteral("2008-01-11 08:30:00");
        QTest::newRow("empty table: key 1") << QList<Row>{} << QList<double>{4711} << QStringList{m}
                                            << QList<bool>{true} << qint64(1) << m;
        QTest::newRow("duplicate to the minute skipped")
            << QList<Row>{{1, 4711, m, {}}} << QList<double>{4711} << QStringList{m}
            << QList<bool>{false} << qint64(1) << m;
        // The stored SAAT loses its seconds: 08:30:59 becomes 08:30:00.
        QTest::newRow("seconds dropped: 08:30:59 is 08:30")
            << QList<Row>{} << QList<double>{4711}
            << QStringList{QStringLiteral("2008-01-11 08:30:59")} << QList<bool>{true} << qint64(1)
            << m;
        // Duplicates are matched to the minute against stored SAAT, even when the stored row keeps
        // its seconds.
        QTest::newRow("a live row with seconds blocks its minute")
            << QList<Row>{{1, 4711, QStringLiteral("2008-01-11 08:30:45"), {}}}
            << QList<double>{4711} << QStringList{m} << QList<bool>{false} << qint64(1)
            << QStringLiteral("2008-01-11 08:30:45");
        QTest::newRow("next minute added")
            << QList<Row>{{1, 4711, m, {}}} << QList<double>{4711}
            << QStringList{QStringLiteral("2008-01-11 08:31:00")} << QList<bool>{true} << qint64(2)
            << QStringLiteral("2008-01-11 08:31:00");
        // Only SILINDIMI equal to "1" frees the minute for a new punch.
        QTest::newRow("marked-deleted duplicate does not block")
            << QList<Row>{{1, 4711, m, QStringLiteral("1")}} << QList<double>{4711}
            << QStringList{m} << QList<bool>{true} << qint64(2) << m;
        QTest::newRow("any mark but 1 is live")
            << QList<Row>{{1, 4711, m, QStringLiteral("0")}} << QList<double>{4711}
            << QStringList{m} << QList<bool>{false} << qint64(1) << m;
        QTest::newRow("another card does not block")
            << QList<Row>{{1, 4712, m, {}}} << QList<double>{4711} << QStringList{m}
            << QList<bool>{true} << qint64(2) << m;
        // The match looks at SAAT alone; the seeded row's TARIH of 2008-01-10 does not matter.
        QTest::newRow("same moment under another TARIH still blocks")
            << QList<Row>{{1, 4711, m, {}, QStringLiteral("2008-01-10")}} << QList<double>{4711}
            << QStringList{m} << QList<bool>{false} << qint64(1) << m;
        // Punches added in the same run count for the duplicate check: 08:30:10 falls in the
        // minute just stored.
        QTest::newRow("two equal punches in one source give one row")
            << QList<Row>{} << QList<double>{4711, 4711}
            << QStringList{m, QStringLiteral("2008-01-11 08:30:10")} << QList<bool>{true, false}
            << qint64(1) << m;
        QTest::newRow("card 0 is stored") << QList<Row>{} << QList<double>{0} << QStringList{m}
                                          << QList<bool>{true} << qint64(1) << m;
        // Keys 1 and 5 exist, so the new key is 5 + 1 = 6, not the row count plus one.
        QTest::newRow("key after a removed row: highest plus one")
            << QList<Row>{{1, 1, m, {}}, {5, 2, m, {}}} << QList<double>{3} << QStringList{m}
            << QList<bool>{true} << qint64(6) << m;
    }

    void insertionRule()
    {
        QFETCH(QList<Row>, existing);
        QFETCH(QList<double>, cards);
        QFETCH(QStringList, moments);
        QFETCH(QList<bool>, added);
        QFETCH(qint64, lastKey);
        QFETCH(QString, lastSaat);

        test::DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        seed(db, existing);
        // Counted after seeding, so the expected total only adds the punches the inserter reported
        // as added.
        const int before = db.scalar(QStringLiteral("SELECT count(*) FROM HAREKETT")).toInt();
        {
            // Inserter and transaction go out of scope before the checks, after commit.
            Transaction t(db);
            PunchInserter ins(db);
            for (int i = 0; i < cards.size(); ++i)
                QCOMPARE(ins.HAREKETEKLE(cards[i], at(moments[i])), added[i]);
            t.commit();
        }
        const int expectedRows = before + int(added.count(true));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM HAREKETT")).toInt(), expectedRows);
        // The row with the highest DOSYANO is the last one added, or the last seeded row when
        // nothing was added.
        QSqlQuery q = db.exec(QStringLiteral("SELECT DOSYANO, TARIH, SAAT, KART, SILINDIMI FROM "
                                             "HAREKETT ORDER BY DOSYANO DESC LIMIT 1"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toLongLong(), lastKey);
        QCOMPARE(q.value(2).toString(), lastSaat);
        // TARIH and SILINDIMI are only checked on a row the inserter wrote; a seeded row may carry
        // another TARIH or a mark.
        if (added.contains(true)) {
            QCOMPARE(q.value(1).toString(), lastSaat.left(10));
            QVERIFY(q.value(4).isNull());
        }
    }

    // 250 rows, 10 of them marked deleted: the next punch gets 251.
    void keyCountsMarkedRows()
    {
        test::DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        QList<Row> rows;
        for (int i = 1; i <= 250; ++i)
            rows.append({i, double(i), QStringLiteral("2008-01-01 08:00:00"),
                         i <= 10 ? QVariant(QStringLiteral("1")) : QVariant()});
        seed(db, rows);
        // The free overload that needs no transaction or inserter; the 10 marked rows still count,
        // so the key is 250 + 1.
        QVERIFY(HAREKETEKLE(db, 999, at(QStringLiteral("2008-01-02 08:00:00"))));
        QCOMPARE(db.scalar(QStringLiteral("SELECT DOSYANO FROM HAREKETT WHERE KART=999")).toInt(),
                 251);
    }

    void readCard_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("card");
        QTest::newRow("leading zeros") << QStringLiteral("0001234") << 1234.0;
        // Blanks are dropped before digits are read, so " 12 34 " gives 1234.
        QTest::newRow("blanks inside") << QStringLiteral(" 12 34 ") << 1234.0;
        // Reading stops at the first character that is neither digit nor blank.
        QTest::newRow("digits then letters") << QStringLiteral("12ab3") << 12.0;
        QTest::newRow("letters") << QStringLiteral("abc") << 0.0;
        QTest::newRow("blanks only") << QStringLiteral("     ") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("zeros") << QStringLiteral("00000") << 0.0;
        // readCard itself accepts a sign; the field check below is what refuses negative cards.
        QTest::newRow("negative") << QStringLiteral("-5") << -5.0;
    }

    void readCard()
    {
        QFETCH(QString, text);
        QFETCH(double, card);
        QCOMPARE(pdks::readCard(text), card);
    }

    void fields_data()
    {
        QTest::addColumn<QStringList>("fields"); // card, year, month, day, hour, minute
        QTest::addColumn<QString>("moment");     // empty: refused
        QTest::addColumn<double>("card");
        QTest::addColumn<QString>("error");

        auto row = [](const char *name, QStringList f, QString moment, double card,
                      QString error = {}) { QTest::newRow(name) << f << moment << card << error; };
        // Field order is card, year, month, day, hour, minute; a two-digit year is taken as 2000
        // plus the year.
        row("two-digit year", {"01234", "08", "01", "11", "08", "30"},
            QStringLiteral("2008-01-11 08:30"), 1234);
        row("four-digit year", {"4711", "2008", "1", "11", "8", "5"},
            QStringLiteral("2008-01-11 08:05"), 4711);
        row("blanks around the fields", {" 7 ", " 08", "01 ", "11", " 8", "05"},
            QStringLiteral("2008-01-11 08:05"), 7);
        row("card without digits is 0", {"abcde", "08", "01", "11", "08", "30"},
            QStringLiteral("2008-01-11 08:30"), 0);
        // Date errors print the fields as given, in day.month.year order.
        row("impossible date", {"1", "08", "02", "31", "08", "30"}, QString(), 0,
            QStringLiteral("Geçersiz tarih: 31.02.08"));
        row("29 February of a common year", {"1", "07", "02", "29", "08", "30"}, QString(), 0,
            QStringLiteral("Geçersiz tarih: 29.02.07"));
        row("month 13", {"1", "08", "13", "01", "08", "30"}, QString(), 0,
            QStringLiteral("Geçersiz tarih: 01.13.08"));
        row("letters in the day", {"1", "08", "01", "1a", "08", "30"}, QString(), 0,
            QStringLiteral("Geçersiz tarih: 1a.01.08"));
        // The fields are shown untrimmed in the message, blanks included.
        row("blank year", {"1", "  ", "01", "11", "08", "30"}, QString(), 0,
            QStringLiteral("Geçersiz tarih: 11.01.  "));
        row("hour 24", {"1", "08", "01", "11", "24", "00"}, QString(), 0,
            QStringLiteral("Geçersiz saat: 24:00"));
        row("minute 60", {"1", "08", "01", "11", "08", "60"}, QString(), 0,
            QStringLiteral("Geçersiz saat: 08:60"));
        row("blank hour", {"1", "08", "01", "11", "  ", "30"}, QString(), 0,
            QStringLiteral("Geçersiz saat:   :30"));
        row("negative minute", {"1", "08", "01", "11", "08", "-5"}, QString(), 0,
            QStringLiteral("Geçersiz saat: 08:-5"));
        // Refused although its value is 8: the field is too long.
        row("overlong hour", {"1", "08", "01", "11", "0000000008", "30"}, QString(), 0,
            QStringLiteral("Geçersiz saat: 0000000008:30"));
        // Negative cards are refused here, though readCard alone returns them.
        row("negative card", {"-1234", "08", "01", "11", "08", "30"}, QString(), 0,
            QStringLiteral("Geçersiz kart numarası: -1234"));
        row("overlong card", {"1234567890123456", "08", "01", "11", "08", "30"}, QString(), 0,
            QStringLiteral("Geçersiz kart numarası: 1234567890123456"));
        // Fifteen digits is the longest card accepted; sixteen is refused above.
        row("15-digit card", {"999999999999999", "08", "01", "11", "08", "30"},
            QStringLiteral("2008-01-11 08:30"), 999999999999999.0);
    }

    void fields()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, moment);
        QFETCH(double, card);
        QFETCH(QString, error);
        try {
            const Punch p =
                punchFromFields(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
            // Reaching here means no exception, so the row must expect none; the expected error is
            // printed if it did.
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(p.card, card);
            QCOMPARE(p.day.toString(QStringLiteral("yyyy-MM-dd")) +
                         QStringLiteral(" %1:%2")
                             .arg(p.hour, 2, 10, QLatin1Char('0'))
                             .arg(p.minute, 2, 10, QLatin1Char('0')),
                     moment);
        } catch (const PunchError &e) {
            QCOMPARE(e.description(), error);
            // Every field error carries number 13.
            QCOMPARE(e.number(), 13);
        }
    }

    // A route that meets a bad record rolls its transaction back: nothing of
    // the source is half-stored.
    void badPunchLeavesNothing()
    {
        test::DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        bool refused = false;
        try {
            Transaction t(db);
            PunchInserter ins(db);
            QVERIFY(ins.HAREKETEKLE(1, QDate(2008, 1, 11), 8, 30));
            QVERIFY(ins.HAREKETEKLE(2, QDate(2008, 1, 11), 8, 30));
            // A fractional card throws while the transaction is still uncommitted, so commit is
            // skipped.
            ins.HAREKETEKLE(3.5, QDate(2008, 1, 11), 8, 30);
            t.commit();
        } catch (const PunchError &e) {
            refused = true;
            QCOMPARE(e.description(), QStringLiteral("Geçersiz kart numarası: 3.5"));
        }
        QVERIFY(refused);
        // The first two punches, inserted before the throw, are rolled back with the rest.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM HAREKETT")).toInt(), 0);

        const auto refusedPunch = [&](const Punch &p) {
            try {
                checkPunch(p);
            } catch (const PunchError &) {
                return true;
            }
            return false;
        };
        // checkPunch refuses an invalid date, hour 24, minute -1 and a NaN card.
        QVERIFY(refusedPunch({1, QDate(), 8, 30}));
        QVERIFY(refusedPunch({1, QDate(2008, 1, 1), 24, 0}));
        QVERIFY(refusedPunch({1, QDate(2008, 1, 1), 8, -1}));
        QVERIFY(refusedPunch({qQNaN(), QDate(2008, 1, 1), 8, 0}));
        // The lowest values all pass: card 0 at 00:00.
        QVERIFY(!refusedPunch({0, QDate(2008, 1, 1), 0, 0}));
    }

    // A database without the table: the database error reaches the caller.
    void missingTableIsADatabaseError()
    {
        test::DataDir dir;
        // Created with no tables at all.
        Database db = Database::create(dir.file(QStringLiteral("X.MDB")), {});
        int number = 0;
        try {
            // The constructor itself touches HAREKETT, so the error comes before any punch is
            // added.
            PunchInserter ins(db);
        } catch (const DbError &e) {
            number = e.number();
        }
        // number stays 0 unless a DbError was caught.
        QCOMPARE(number, int(ErrTableNotFound));
    }
};

PDKS_GUILESS_TEST_MAIN(tst_punches)
#include "tst_punches.moc"
