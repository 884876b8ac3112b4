// The profiles and ledger sums a payroll run reads, on a real PDKS.MDB.

#include "support/builders_payroll.h"
#include "support/testenv.h"

#include "common/schema.h"
#include "payroll/profiles.h"
#include "payroll_reports/sources.h"

using namespace pdks;
using namespace pdks::test;

class tst_sources : public QObject
{
    Q_OBJECT

private slots:
    // Rows dated on the first and the last day count; a marked-deleted row,
    // another person's row and rows outside the period do not.
    void ledgerSumsOfThePeriod()
    {
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        const QDate S(2026, 3, 1), E(2026, 3, 31);
        addLedgerRow(db, Ledger::Avans, 1, 100.25, S);
        addLedgerRow(db, Ledger::Avans, 1, 50.5, E);
        addLedgerRow(db, Ledger::Avans, 1, 999, E, {}, true);
        addLedgerRow(db, Ledger::Avans, 1, 7, S.addDays(-1));
        addLedgerRow(db, Ledger::Avans, 1, 8, E.addDays(1));
        addLedgerRow(db, Ledger::Avans, 2, 30, S);
        addLedgerRow(db, Ledger::EkOdeme, 1, 12.34, QDate(2026, 3, 15));
        addLedgerRow(db, Ledger::DigerKesinti2, 1, 5, S);

        PaySources withOthers(db, PayPeriod{S, E}, PaySources::WithOtherDeductions);
        const PayLedgers one = withOthers.ledgers(1);
        QCOMPARE(one.AVANS.text(), QStringLiteral("150.7500"));
        QCOMPARE(one.EKODEME.text(), QStringLiteral("12.3400"));
        QCOMPARE(one.DIGERKESINTI[0], Currency());
        QCOMPARE(one.DIGERKESINTI[1].text(), QStringLiteral("5.0000"));
        QCOMPARE(one.DIGERKESINTI[2], Currency());
        QCOMPARE(withOthers.ledgers(2).AVANS.text(), QStringLiteral("30.0000"));
        QCOMPARE(withOthers.ledgers(3).AVANS, Currency());

        PaySources plain(db, PayPeriod{S, E}, PaySources::AdvancesAndExtras);
        QCOMPARE(plain.ledgers(1).DIGERKESINTI[1], Currency());
        QCOMPARE(plain.ledgers(1).AVANS.text(), QStringLiteral("150.7500"));
    }

    // Other-deduction ledgers that no window has made yet are made empty.
    void missingLedgersAreCreated()
    {
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        for (const char *t : {"DIGERKESINTI1T", "DIGERKESINTI2T", "DIGERKESINTI3T"})
            db.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(t)));
        PaySources s(db, PayPeriod{QDate(2026, 3, 1), QDate(2026, 3, 31)},
                     PaySources::WithOtherDeductions);
        QCOMPARE(s.ledgers(1).DIGERKESINTI[2], Currency());
        QVERIFY(db.hasTable(QStringLiteral("DIGERKESINTI3T")));
    }

    void profilesByKey()
    {
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        ProfileRecord p;
        p.MAASTANIMIADI = QStringLiteral("AYLIK");
        p.AYLIKPUANTAJ = 225;
        const qint64 key = saveProfile(db, p);
        ProfileRecord q = p;
        q.AYLIKPUANTAJ = 180;
        const qint64 gone = saveProfile(db, q);
        deleteProfile(db, gone);

        PaySources s(db, PayPeriod{QDate(2026, 3, 1), QDate(2026, 3, 31)}, PaySources::NoLedgers);
        QVERIFY(!s.profile(0));
        QVERIFY(!s.profile(99));
        QCOMPARE(s.profile(key)->AYLIKPUANTAJ, 225.0);
        // A profile marked deleted still serves the persons that name it.
        QCOMPARE(s.profile(gone)->AYLIKPUANTAJ, 180.0);
        // Read once per run: a later change of the row is not read again, and
        // the record keeps its address.
        const ProfileRecord *first = s.profile(key);
        ProfileRecord changed = p;
        changed.DOSYANO = key;
        changed.AYLIKPUANTAJ = 240;
        QCOMPARE(saveProfile(db, changed), key);
        QCOMPARE(readProfile(db, key)->AYLIKPUANTAJ, 240.0);
        QCOMPARE(s.profile(key), first);
        QCOMPARE(s.profile(key)->AYLIKPUANTAJ, 225.0);
    }
};

PDKS_GUILESS_TEST_MAIN(tst_sources)
#include "tst_sources.moc"
