// The ledgers without their windows: the list line, the table, keys, sums and
// rewrites, on a real PDKS.MDB.

#include "support/builders_payroll.h"

#include "payroll/money.h"

#include <QSqlQuery>

using namespace pdks;
using namespace pdks::test;

Q_DECLARE_METATYPE(pdks::Ledger)

class tst_ledgers : public QObject
{
    Q_OBJECT

private slots:
    void listLine_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("note");
        QTest::addColumn<qint64>("key");
        QTest::addColumn<QString>("line");
        // Each expected line is built from its parts: the amount right-aligned in 15 characters, 5
        // spaces, the date as day.month.year, 5 spaces, the note, 32 spaces, then the key.
        const QString b5(5, QLatin1Char(' ')), b32(32, QLatin1Char(' '));
        // With an empty note the two runs of spaces meet: 5 plus 32 after the date.
        QTest::newRow("987.5") << 987.5 << QString() << qint64(3)
                               << "         987,50" + b5 + "01.12.2026" + b5 + b32 + "3";
        QTest::newRow("grouped") << 1234567.5 << QStringLiteral("ikramiye") << qint64(12)
                                 << "   1.234.567,50" + b5 + "01.12.2026" + b5 + "ikramiye" + b32 +
                                        "12";
        // A note of one space is kept as is, not trimmed away.
        QTest::newRow("blank note")
            << 0.0 << QStringLiteral(" ") << qint64(99999)
            << "           0,00" + b5 + "01.12.2026" + b5 + " " + b32 + "99999";
        // Four decimals print rounded to cents, halves away from zero.
        QTest::newRow("half cent") << 0.005 << QString() << qint64(1)
                                   << "           0,01" + b5 + "01.12.2026" + b5 + b32 + "1";
        // Away from zero, -1262.985 becomes -1.262,99. With its sign that is 9 characters, padded
        // by 6 spaces to 15.
        QTest::newRow("negative half cent")
            << -1262.985 << QString() << qint64(1)
            << "      -1.262,99" + b5 + "01.12.2026" + b5 + b32 + "1";
        // Wider than 15 characters: the last 15 are kept.
        QTest::newRow("cut") << 12345678901234.0 << QString() << qint64(1)
                             << ".678.901.234,00" + b5 + "01.12.2026" + b5 + b32 + "1";
    }
    void listLine()
    {
        QFETCH(double, amount);
        QFETCH(QString, note);
        QFETCH(qint64, key);
        QFETCH(QString, line);
        LedgerRow r;
        r.DOSYANO = key;
        // The amount goes through Currency::round, as amounts from the database would, so the half
        // cases test the printing and not the double.
        r.TUTAR = Currency::round(amount);
        r.date = QDate(2026, 12, 1);
        r.NOT = note;
        QCOMPARE(ledgerLine(r), line);
    }

    void missingTableIsCreatedWithItsSixFields_data()
    {
        QTest::addColumn<Ledger>("ledger");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("dateField");
        QTest::newRow("avans") << Ledger::Avans << "AVANST"
                               << "KESILECEGITARIH";
        QTest::newRow("ek ödeme") << Ledger::EkOdeme << "EKODEMET"
                                  << "VERILECEKTARIH";
        QTest::newRow("diğer ek ödeme 2") << Ledger::DigerEkOdeme2 << "DIGEREKODEME2T"
                                          << "VERILECEKTARIH";
        QTest::newRow("diğer kesinti 3") << Ledger::DigerKesinti3 << "DIGERKESINTI3T"
                                         << "KESILECEGITARIH";
    }
    void missingTableIsCreatedWithItsSixFields()
    {
        QFETCH(Ledger, ledger);
        QFETCH(QString, table);
        QFETCH(QString, dateField);
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        QVERIFY(!db.hasTable(table));
        // Reading the rows of a missing table creates it and returns an empty list.
        QCOMPARE(ledgerRows(db, ledger, 1).size(), 0);
        QVERIFY(db.hasTable(table));
        // Only the date field's name differs between ledgers: advances and deductions use the cut
        // date, payments the pay date.
        QCOMPARE(db.fields(table), (QStringList{"DOSYANO", "TUTAR", dateField, "PERSONELDOSYANO",
                                                "SILINDIMI", "NOT"}));
        // The first row of a fresh table gets key 1.
        QCOMPARE(addLedgerRow(db, ledger, 1, 10, QDate(2026, 1, 1)), 1);
        // Only that table was made.
        int ledgersPresent = 0;
        // allLedgers is walked through ledgerDef, so the count covers every ledger's table name.
        for (Ledger l : allLedgers)
            ledgersPresent += db.hasTable(ledgerDef(l).table) ? 1 : 0;
        QCOMPARE(ledgersPresent, 1);
    }

    void nextKeyCountsDeletedRows()
    {
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        // Rows with odd i are marked deleted: keys 2 and 4. That leaves 1, 3 and 5 live.
        for (int i = 0; i < 5; ++i)
            addLedgerRow(db, Ledger::DigerKesinti1, 1, 10, QDate(2026, 1, 1), {}, i % 2 == 1);
        QCOMPARE(ledgerRows(db, Ledger::DigerKesinti1, 1).size(), 3);
        // The next key is one past the highest key of any row, deleted or not: 5 plus 1 gives 6.
        QCOMPARE(addLedgerRow(db, Ledger::DigerKesinti1, 1, 10, QDate(2026, 1, 1)), 6);
    }

    void rowsOfAPersonByDate()
    {
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        // Keys go 1 to 5 in insert order. Key 3 belongs to another person and key 4 is deleted;
        // neither is listed.
        addLedgerRow(db, Ledger::Avans, 1, 30, QDate(2026, 3, 5));
        addLedgerRow(db, Ledger::Avans, 1, 10, QDate(2026, 1, 5));
        addLedgerRow(db, Ledger::Avans, 2, 99, QDate(2026, 1, 1));
        addLedgerRow(db, Ledger::Avans, 1, 20, QDate(2026, 1, 5), {}, true);
        addLedgerRow(db, Ledger::Avans, 1, 40, QDate(2026, 1, 5));
        QList<qint64> keys;
        for (const LedgerRow &r : ledgerRows(db, Ledger::Avans, 1))
            keys << r.DOSYANO;
        // The earliest date comes first. Keys 2 and 5 share a date and come in key order, then key
        // 1 has the latest date.
        QCOMPARE(keys, (QList<qint64>{2, 5, 1}));
    }

    // What the payroll reports read: live rows of the person dated within the
    // period, both ends included.
    void sumOverAPeriod()
    {
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        const QDate from(2026, 11, 1), to(2026, 11, 30);
        // 100.10 plus 200.20 plus 0.01 plus the blank-marked 0.2 makes 300.51. The deleted 1000,
        // the days outside the period and the other person are left out.
        addLedgerRow(db, Ledger::DigerEkOdeme1, 1, 100.10, from); // first day
        addLedgerRow(db, Ledger::DigerEkOdeme1, 1, 200.20, to);   // last day
        addLedgerRow(db, Ledger::DigerEkOdeme1, 1, 0.01, QDate(2026, 11, 15));
        addLedgerRow(db, Ledger::DigerEkOdeme1, 1, 1000, QDate(2026, 11, 15), {}, true);
        addLedgerRow(db, Ledger::DigerEkOdeme1, 1, 7, from.addDays(-1));     // day before
        addLedgerRow(db, Ledger::DigerEkOdeme1, 1, 8, to.addDays(1));        // day after
        addLedgerRow(db, Ledger::DigerEkOdeme1, 2, 50, QDate(2026, 11, 10)); // another person
        // A row whose deleted mark is blank is live.
        db.execute("INSERT INTO DIGEREKODEME1T (DOSYANO,TUTAR,VERILECEKTARIH,PERSONELDOSYANO,"
                   "SILINDIMI) VALUES (100, 0.2, '2026-11-20', 1, '')");
        QCOMPARE(ledgerSum(db, Ledger::DigerEkOdeme1, 1, from, to).text(), "300.5100");
        // A period starting the day after the last day picks up only the 8.
        QCOMPARE(ledgerSum(db, Ledger::DigerEkOdeme1, 1, to.addDays(1), to.addDays(30)).text(),
                 "8.0000");
        QCOMPARE(ledgerSum(db, Ledger::DigerEkOdeme1, 3, from, to).text(), "0.0000");
        // The per-person map has entries only for people with live rows in the period, so person 3
        // is absent rather than zero.
        const QHash<qint64, Currency> all = ledgerSumsByPerson(db, Ledger::DigerEkOdeme1, from, to);
        QCOMPARE(all.value(1).text(), "300.5100");
        QCOMPARE(all.value(2).text(), "50.0000");
        QCOMPARE(all.size(), 2);
        // A ledger whose table is missing sums to 0 and is made.
        QCOMPARE(ledgerSum(db, Ledger::DigerKesinti2, 1, from, to).text(), "0.0000");
        QVERIFY(db.hasTable("DIGERKESINTI2T"));
    }

    // Amounts are summed at their four decimals and rounded only when shown:
    // no half cent is rounded up before adding, and a ten-thousandth counts.
    void sumKeepsFourDecimals_data()
    {
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<QString>("sum");
        // Three half cents add to 0.015. Rounding each to a cent first would give 0.03.
        QTest::newRow("half cents") << QList<double>{0.005, 0.005, 0.005} << "0.0150";
        QTest::newRow("thirds") << QList<double>{33.3333, 33.3333, 33.3333} << "99.9999";
        QTest::newRow("a ten-thousandth") << QList<double>{0.0001} << "0.0001";
        // Exact cancellation gives zero at four decimals, with no leftover from the doubles.
        QTest::newRow("cancelling") << QList<double>{10.0049, -10.0049} << "0.0000";
    }
    void sumKeepsFourDecimals()
    {
        QFETCH(QList<double>, amounts);
        QFETCH(QString, sum);
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        const QDate day(2026, 11, 10);
        for (double a : amounts)
            addLedgerRow(db, Ledger::Avans, 1, a, day);
        QCOMPARE(ledgerSum(db, Ledger::Avans, 1, day, day).text(), sum);
        // Both sum paths must agree at four decimals.
        QCOMPARE(ledgerSumsByPerson(db, Ledger::Avans, day, day).value(1).text(), sum);
    }

    void rewriteKeepsTheKeyAndMovesNothingElse()
    {
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        // A first row is added so the rewritten row is not the only one and the row count shows no
        // insert.
        addLedgerRow(db, Ledger::EkOdeme, 1, 10, QDate(2026, 1, 1), "a");
        const qint64 key = addLedgerRow(db, Ledger::EkOdeme, 1, 20, QDate(2026, 1, 2), "b");
        LedgerRow r;
        r.DOSYANO = key;
        r.TUTAR = Currency::fromCents(2550);
        r.date = QDate(2026, 2, 3);
        // The person number changes too, and it is read back changed.
        r.PERSONELDOSYANO = 4;
        r.NOT = "c";
        // Saving a row that has a key rewrites it in place and returns the same key.
        QCOMPARE(saveLedgerRow(db, Ledger::EkOdeme, r), key);
        const std::optional<LedgerRow> back = ledgerRow(db, Ledger::EkOdeme, key);
        QVERIFY(back);
        QCOMPARE(back->TUTAR.text(), "25.5000");
        QCOMPARE(back->date, QDate(2026, 2, 3));
        QCOMPARE(back->PERSONELDOSYANO, 4);
        QCOMPARE(back->NOT, QStringLiteral("c"));
        QCOMPARE(db.scalar("SELECT count(*) FROM EKODEMET").toInt(), 2);
    }
};

PDKS_GUILESS_TEST_MAIN(tst_ledgers)
#include "tst_ledgers.moc"
