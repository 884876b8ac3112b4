// The bulk advance without its window: the amounts, the selection, the checks
// and the run, on a real PDKS.MDB.

#include "support/builders_payroll.h"
#include "support/failingdb.h"

#include "payroll/bulkadvance.h"
#include "payroll/money.h"
#include "payroll/personrange.h"

using namespace pdks;
using namespace pdks::test;

namespace {

// Keeps the person keys in the order selectPersons returns them, so the comparisons also check
// that order.
QList<qint64> keysOf(const QList<AdvancePerson> &persons)
{
    QList<qint64> keys;
    for (const AdvancePerson &p : persons)
        keys << p.DOSYANO;
    return keys;
}

// Builds a percent-mode advance dated 15.12.2026, which the confirmation shows as 15.12.2026 and
// the rows store as "2026-12-15".
BulkAdvance percentAdvance(const QString &p)
{
    BulkAdvance a;
    a.percentMode = true;
    a.percentText = p;
    a.date = QDate(2026, 12, 15);
    return a;
}

} // namespace

class tst_bulkadvance : public QObject
{
    Q_OBJECT

private slots:
    void percentage_data()
    {
        QTest::addColumn<double>("salary");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<qint64>("cents");
        QTest::newRow("50 % of 1500") << 1500.0 << "50" << qint64(75000);
        // 50 % of 1000.25 is 500.125, and the half cent rounds up to 50013 cents.
        QTest::newRow("50 % of 1000.25") << 1000.25 << "50" << qint64(50013);
        QTest::newRow("50 % of 0.01") << 0.01 << "50" << qint64(1);
        // 10 % of 1234.45 is 123.445, which rounds up to 12345 cents.
        QTest::newRow("10 % of 1234.45") << 1234.45 << "10" << qint64(12345);
        // A fractional percent is read as given: 33.33 % of 100 is exactly 33.33.
        QTest::newRow("33.33 % of 100") << 100.0 << "33.33" << qint64(3333);
        QTest::newRow("12.5 % of 0.36") << 0.36 << "12.5" << qint64(5); // 0.045 -> 0.05
        // An empty percent text gives no amount, as a zero percent does.
        QTest::newRow("empty percent") << 1000.0 << "" << qint64(0);
        QTest::newRow("0 %") << 1000.0 << "0" << qint64(0);
        // A salary of four decimals is taken as it is, not rounded to cents first.
        QTest::newRow("50 % of 0.0001") << 0.0001 << "50" << qint64(0);
        QTest::newRow("50 % of 0.0099") << 0.0099 << "50" << qint64(0);    // 0.00495
        QTest::newRow("50 % of 0.0101") << 0.0101 << "50" << qint64(1);    // 0.00505
        QTest::newRow("100 % of 1.0050") << 1.005 << "100" << qint64(101); // a half cent
    }
    void percentage()
    {
        QFETCH(double, salary);
        QFETCH(QString, percent);
        QFETCH(qint64, cents);
        QCOMPARE(advanceCents(percentAdvance(percent), salary), cents);
    }

    void noSalaryNoRow()
    {
        // A null salary, a zero salary and an empty string all give no amount.
        QVERIFY(!advanceCents(percentAdvance("50"), QVariant()));
        QVERIFY(!advanceCents(percentAdvance("50"), 0.0));
        QVERIFY(!advanceCents(percentAdvance("50"), QString()));
        // Only an empty or zero salary is skipped: a ten-thousandth gets a row.
        QCOMPARE(advanceCents(percentAdvance("50"), 0.0001), 0);
        BulkAdvance fixed;
        fixed.fixedText = "250.5";
        // In fixed mode the salary is not read: "250.5" gives 25050 cents even with no salary.
        QCOMPARE(advanceCents(fixed, QVariant()), 25050);
    }

    void confirmationTexts()
    {
        BulkAdvance a = percentAdvance("50");
        // The percent is shown as "%50" and the date in day.month.year order, with CRLF line
        // breaks.
        QCOMPARE(confirmationText(a, 3),
                 QStringLiteral("Verdiğiniz aralıkta 3 personel bulundu.\r\nMaaşlarının %50 "
                                "tutarı 15.12.2026 tarihinde kesilmek üzere\r\navans olarak "
                                "işlenecektir.\r\n\r\nİşlemi başlatmak istediğinizden emin "
                                "misiniz?"));
        a.percentMode = false;
        a.fixedText = "1250.5";
        // The fixed amount is shown with a dot between thousands and a comma before two decimals:
        // "1250.5" becomes "1.250,50".
        QCOMPARE(confirmationText(a, 12),
                 QStringLiteral("Verdiğiniz aralıkta 12 personel bulundu.\r\n1.250,50 avans "
                                "15.12.2026 tarihinde kesilmek üzere\r\nişlenecektir.\r\n\r\n"
                                "İşlemi başlatmak istediğinizden emin misiniz?"));
        QCOMPARE(CONFIRMATION_TITLE, QStringLiteral("Avans onayı"));
    }

    void fixedAmountOfZeroIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("zero") << "0.00" << true;
        // A lone decimal point reads as zero and is refused like an empty text.
        QTest::newRow("lone point") << "." << true;
        // The smallest positive amount, one cent, passes the check.
        QTest::newRow("amount") << "0.01" << false;
    }
    void fixedAmountOfZeroIsRefused()
    {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        BulkAdvance a;
        a.fixedText = text;
        const std::optional<Refusal<>> r = checkFixedAmount(a);
        QCOMPARE(bool(r), refused);
        if (r) {
            QCOMPARE(r->message.text, QStringLiteral("Avans hanesini şu an 0 görünüyor.\r\nAvans "
                                                     "girip işlemi tekrar başlatınız."));
            QCOMPARE(r->message.title, QStringLiteral("Avans girilmemiş"));
        }
    }

    void selection_data()
    {
        QTest::addColumn<qint64>("sicilStart");
        QTest::addColumn<qint64>("sicilEnd");
        QTest::addColumn<qint64>("cardStart");
        QTest::addColumn<qint64>("cardEnd");
        QTest::addColumn<qint64>("department");
        QTest::addColumn<qint64>("group");
        QTest::addColumn<QList<qint64>>("persons");
        // Persons 1..4 (see the fixture); 5 is marked deleted and fits everything.
        QTest::newRow("none: everyone")
            << 0ll << 0ll << 0ll << 0ll << 0ll << 0ll << QList<qint64>{1, 2, 3, 4};
        // A registration range wins over department and group: person 2 is in department 4, yet it
        // is selected.
        QTest::newRow("registration range")
            << 100ll << 200ll << 0ll << 0ll << 3ll << 2ll << QList<qint64>{1, 2};
        // Department wins over group: persons 1 and 3 are in group 1, not 2.
        QTest::newRow("department over group")
            << 0ll << 0ll << 0ll << 0ll << 3ll << 2ll << QList<qint64>{1, 3};
        // Group wins over cards: the card range 5 to 5 alone would pick only person 1.
        QTest::newRow("group over cards")
            << 0ll << 0ll << 5ll << 5ll << 0ll << 2ll << QList<qint64>{2, 4};
        QTest::newRow("card 5 to 5") << 0ll << 0ll << 5ll << 5ll << 0ll << 0ll << QList<qint64>{1};
        // A start of 0 leaves the lower end open: cards up to 6 pick persons 1 and 2.
        QTest::newRow("half-open cards")
            << 0ll << 0ll << 0ll << 6ll << 0ll << 0ll << QList<qint64>{1, 2};
        QTest::newRow("half-open registration")
            << 0ll << 0ll << 0ll << 0ll << 0ll << 0ll << QList<qint64>{1, 2, 3, 4};
    }
    void selection()
    {
        QFETCH(qint64, sicilStart);
        QFETCH(qint64, sicilEnd);
        QFETCH(qint64, cardStart);
        QFETCH(qint64, cardEnd);
        QFETCH(qint64, department);
        QFETCH(qint64, group);
        QFETCH(QList<qint64>, persons);
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        addPayee(db, {100, 5, 3, 1, 1000});
        addPayee(db, {200, 6, 4, 2, 1000});
        addPayee(db, {300, 7, 3, 1, 1000});
        addPayee(db, {400, 8, 1, 2, 1000});
        // Person 5 has no card (a kart of 0 is stored as NULL) and is marked deleted. It fits
        // every row but must never be selected.
        addPayee(db, {150, 0, 3, 2, 1000, true});
        const PersonCriteria c{sicilStart, sicilEnd, cardStart, cardEnd, department, group};
        // The criteria of every row must pass the range check before selecting.
        QVERIFY(!checkRanges(c));
        QCOMPARE(keysOf(selectPersons(db, c)), persons);
        if (QTest::currentDataTag() == QByteArray("half-open registration")) {
            PersonCriteria half;
            half.sicilBitis = 250;
            half.departman = 1; // the range wins over the department
            // Up to sicil 250 picks 100 and 200; the deleted 150 is left out and department 1 is
            // ignored.
            QCOMPARE(keysOf(selectPersons(db, half)), (QList<qint64>{1, 2}));
        }
    }

    void rangeChecks()
    {
        PersonCriteria c;
        c.sicilBaslama = 100;
        c.sicilBitis = 50;
        c.kartnoBaslama = 9;
        c.kartnoBitis = 1;
        // Both ranges are reversed, but the sicil range is reported first. The card range is
        // reported only once the sicil range is cleared.
        std::optional<Refusal<CriteriaField>> r = checkRanges(c);
        QVERIFY(r);
        QCOMPARE(r->field, CriteriaField::SicilStart);
        QCOMPARE(r->message.text,
                 QStringLiteral("Başlangıç sicil numarası bitiş sicil numarasından büyük olamaz."));
        QCOMPARE(r->message.title, QStringLiteral("Sicili kontrol ediniz..."));
        c.sicilBitis = 0;
        c.sicilBaslama = 0;
        r = checkRanges(c);
        QVERIFY(r);
        QCOMPARE(r->field, CriteriaField::KartStart);
        QCOMPARE(r->message.title, QStringLiteral("Kart numarasını kontrol ediniz..."));
    }

    // A salary of 0 writes no row and the persons after it still get theirs;
    // keys go on from the highest one, rows of earlier runs stay.
    void runWithAZeroSalary()
    {
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        addPayee(db, {1, 1, 0, 0, 1500.0});
        addPayee(db, {2, 2, 0, 0, 0.0});
        addPayee(db, {3, 3, 0, 0, QVariant()});
        addPayee(db, {4, 4, 0, 0, 1000.25});
        // A row for person 9, marked deleted, already has key 1, so the run's keys start at 2.
        addLedgerRow(db, Ledger::Avans, 9, 1, QDate(2026, 1, 1), {}, true);
        QList<int> steps;
        Progress progress;
        int maximum = -1;
        progress.begin = [&](int m, const QString &) { maximum = m; };
        progress.step = [&](int v, const QString &) { steps << v; };
        const QList<AdvancePerson> persons = selectPersons(db, {});
        // Two rows are written: person 2 has a zero salary and person 3 has none.
        QCOMPARE(runBulkAdvance(db, percentAdvance("50"), persons, progress), 2);
        QCOMPARE(maximum, 4);
        // Progress counts every person, including the skipped ones, from 1 to the maximum of 4.
        QCOMPARE(steps, (QList<int>{1, 2, 3, 4}));
        QList<AdvanceRow> rows = advanceRows(db);
        // Drops the earlier deleted row, which advanceRows still returns.
        rows.removeFirst();
        QCOMPARE(rows, (QList<AdvanceRow>{{2, 1, 75000, "2026-12-15", ""},
                                          {3, 4, 50013, "2026-12-15", ""}}));
        // Stored as 500.13.
        QCOMPARE(db.scalar("SELECT TUTAR FROM AVANST WHERE DOSYANO=3").toDouble(), 500.13);
    }

    void runIsOneTransaction()
    {
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        addPayee(db, {1, 1, 0, 0, 100.0});
        addPayee(db, {2, 2, 0, 0, 200.0});
        // The table is created first, so breakWrites has an AVANST table to act on.
        ensureLedgerTable(db, Ledger::Avans);
        // The row of the second person cannot be written: nothing of the run stays.
        breakWrites(db, QStringLiteral("AVANST"), 1);
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 runBulkAdvance(db, percentAdvance("50"), selectPersons(db, {})));
        // The first person's row was rolled back with the failed second one.
        QCOMPARE(db.scalar("SELECT count(*) FROM AVANST").toInt(), 0);
    }
};

PDKS_GUILESS_TEST_MAIN(tst_bulkadvance)
#include "tst_bulkadvance.moc"
