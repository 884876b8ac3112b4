// The ledger lists and the detailed advance list on a small data folder,
// staged row by row over the week of 2-8 March 2026.

#include "support/builders_engine.h"
#include "support/builders_payroll.h"
#include "support/builders_reports.h"
#include "support/testenv.h"

#include "common/dbfiles.h"
#include "common/progress.h"
#include "common/tables.h"
#include "payroll/ledgers.h"
#include "payroll_reports/routines.h"
#include "reports/reportrun.h"

using namespace pdks;
using namespace pdks::test;

namespace {

const QDate S(2026, 3, 2), E(2026, 3, 8);

enum Person : qint64 { ALI = 1, AYSE, CEM, DENIZ, ELIF, FUAT };

ReportCriteria week(const QString &title)
{
    ReportCriteria c;
    c.title = title;
    c.start = S;
    c.end = E;
    return c;
}

// ALİ works all along, AYŞE has no department and no hire date, CEM is
// hired after the week, DENİZ left before it; ELİF and FUAT are employed,
// FUAT in a department marked deleted.
void buildFolder()
{
    createMissingDatabases();
    Database pdks = openDb(PDKS_MDB);
    insertDepartment(pdks, 1, QStringLiteral("ÜRETİM"));
    insertDepartment(pdks, 2, QStringLiteral("PAKETLEME"));
    pdks.execute(QStringLiteral("UPDATE DEPARTMANT SET SILINDIMI='1' WHERE DEPARTMANNO=2"));
    auto person = [&](qint64 no, const char *name, qint64 dept, QDate in, QDate out = {}) {
        insertPerson(pdks, {.dosyaNo = no,
                            .adSoyad = QString::fromUtf8(name),
                            .kartNo = 1000 + no,
                            .sicilNo = 500 + no,
                            .departman = dept,
                            .iseGiris = in,
                            .istenCikis = out});
    };
    person(ALI, "ALİ KAYA", 1, QDate(2020, 1, 1));
    person(AYSE, "AYŞE DEMİR", 0, {});
    person(CEM, "CEM AK", 1, E.addDays(1));
    person(DENIZ, "DENİZ SU", 1, QDate(2020, 1, 1), S.addDays(-1));
    person(ELIF, "ELİF ER", 1, QDate(2020, 1, 1));
    person(FUAT, "FUAT AL", 2, QDate(2020, 1, 1));
}

const QStringList HEAD{"BASLAMATARIHI", "BITISTARIHI", "AD", "DEPARTMAN", "ISEGIRIS", "KARTNO"};

} // namespace

class tst_ledgerlists : public QObject
{
    Q_OBJECT

private slots:
    // The folder is built once and copied afresh for every test.
    void initTestCase()
    {
        registerPayrollRoutines();
        m_built = std::make_unique<DataDir>();
        buildFolder();
    }
    void init() { QVERIFY(copyFolder(*m_built, m_dir)); }
    void cleanup() { m_dir.reset(); }

    void totals_data()
    {
        QTest::addColumn<int>("ledger");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("total");
        auto row = [](Ledger l, const char *title, const char *table, const char *total) {
            QTest::newRow(title) << int(l) << QString::fromUtf8(title) << QString::fromUtf8(table)
                                 << QString::fromUtf8(total);
        };
        row(Ledger::Avans, "Avans Listesi", "AVANSLISTESI", "AVANSTOPLAMI");
        row(Ledger::EkOdeme, "Ek Ödeme Listesi", "EKODEMELISTESI", "EKODEMETOPLAMI");
        row(Ledger::DigerEkOdeme1, "Diğer Ek Ödeme 1 Listesi", "DIGEREKODEME1", "EKODEMETOPLAMI");
        row(Ledger::DigerEkOdeme2, "Diğer Ek Ödeme 2 Listesi", "DIGEREKODEME2", "EKODEMETOPLAMI");
        row(Ledger::DigerEkOdeme3, "Diğer Ek Ödeme 3 Listesi", "DIGEREKODEME3", "EKODEMETOPLAMI");
        row(Ledger::DigerKesinti1, "Diğer Kesinti 1 Raporu", "DIGERKESINTI1", "AVANSTOPLAMI");
        row(Ledger::DigerKesinti2, "Diğer Kesinti 2 Raporu", "DIGERKESINTI2", "AVANSTOPLAMI");
        row(Ledger::DigerKesinti3, "Diğer Kesinti 3 Raporu", "DIGERKESINTI3", "AVANSTOPLAMI");
    }
    // One row per employed person whose total in the week is not 0.
    void totals()
    {
        QFETCH(int, ledger);
        QFETCH(QString, title);
        QFETCH(QString, table);
        QFETCH(QString, total);
        const Ledger l = Ledger(ledger);
        Database pdks = openDb(PDKS_MDB);
        Transaction t(pdks);
        // ALİ: the first and the last day count; deleted rows and rows
        // outside the week do not.
        addLedgerRow(pdks, l, ALI, 250, S);
        addLedgerRow(pdks, l, ALI, 40.5, E);
        addLedgerRow(pdks, l, ALI, 99, E, {}, true);
        addLedgerRow(pdks, l, ALI, 7, E.addDays(1));
        addLedgerRow(pdks, l, ALI, 8, S.addDays(-1));
        addLedgerRow(pdks, l, AYSE, -30, S.addDays(2)); // a negative total is listed
        addLedgerRow(pdks, l, CEM, 10, S);              // hired after the week
        addLedgerRow(pdks, l, DENIZ, 10, S);            // gone before it
        addLedgerRow(pdks, l, ELIF, 15, S);             // adds up to 0
        addLedgerRow(pdks, l, ELIF, -15, E);
        addLedgerRow(pdks, l, ELIF, 0, S.addDays(1));
        // FUAT's rows lie in every other ledger only.
        for (Ledger other : allLedgers)
            if (other != l)
                addLedgerRow(pdks, other, FUAT, 1, S);
        t.commit();

        const ReportOutcome out = runReport(week(title), {});
        QCOMPARE(out.kind, ReportOutcome::Shown);
        QVERIFY(out.view);
        QCOMPARE(out.view->table, table);
        QCOMPARE(out.view->templateName, table);
        QCOMPARE(out.rows, 2); // no listed-person lines
        QCOMPARE(tableRows(table, QStringList(HEAD) << total),
                 (QStringList{"2026-03-02|2026-03-08|ALİ KAYA|ÜRETİM|2020-01-01|1001|290.5",
                              "2026-03-02|2026-03-08|AYŞE DEMİR|||1002|-30"}));
    }

    // Four-decimal amounts add up as they are: a total of a ten-thousandth is
    // listed and three thirds make 99.9999. An empty card number is the empty
    // text, never "0", and a missing department "" rather than NULL.
    void fourDecimalsAndEmptyNumbers()
    {
        Database pdks = openDb(PDKS_MDB);
        pdks.execute(QStringLiteral("UPDATE PERSONELT SET KARTNO=NULL WHERE DOSYANO=2"));
        addLedgerRow(pdks, Ledger::Avans, ALI, 0.0001, S);
        for (int i = 0; i < 3; ++i)
            addLedgerRow(pdks, Ledger::Avans, AYSE, 33.3333, S);
        QCOMPARE(runReport(week(QStringLiteral("Avans Listesi")), {}).kind, ReportOutcome::Shown);
        QCOMPARE(
            tableRows(QStringLiteral("AVANSLISTESI"),
                      {"AD", "quote(DEPARTMAN)", "quote(KARTNO)", "printf('%.4f', AVANSTOPLAMI)"}),
            (QStringList{"ALİ KAYA|'ÜRETİM'|'1001'|0.0001", "AYŞE DEMİR|''|''|99.9999"}));
    }

    // An other-payment ledger that no window has made yet: made empty, no rows.
    void missingLedger()
    {
        const ReportOutcome out = runReport(week(QStringLiteral("Diğer Ek Ödeme 2 Listesi")), {});
        QCOMPARE(out.kind, ReportOutcome::Shown);
        QCOMPARE(out.rows, 0);
        QVERIFY(openDb(PDKS_MDB).hasTable(QStringLiteral("DIGEREKODEME2T")));
    }

    // A second run holds only its own rows; another list's table is untouched;
    // a run that selects nobody empties its table and shows nothing.
    void runsOneAfterAnother()
    {
        Database pdks = openDb(PDKS_MDB);
        addLedgerRow(pdks, Ledger::Avans, ALI, 250, S);
        addLedgerRow(pdks, Ledger::EkOdeme, FUAT, 12, E);
        const QString avans = QStringLiteral("Avans Listesi");
        const QStringList fields{"AD", "AVANSTOPLAMI"};
        QCOMPARE(runReport(week(QStringLiteral("Ek Ödeme Listesi")), {}).kind,
                 ReportOutcome::Shown);
        QCOMPARE(runReport(week(avans), {}).kind, ReportOutcome::Shown);
        addLedgerRow(pdks, Ledger::Avans, AYSE, 60, S);
        QCOMPARE(runReport(week(avans), {}).kind, ReportOutcome::Shown);
        QCOMPARE(tableRows(QStringLiteral("AVANSLISTESI"), fields),
                 (QStringList{"ALİ KAYA|250", "AYŞE DEMİR|60"}));
        const QStringList ekodeme{"FUAT AL|PAKETLEME|12"};
        const QStringList ekodemeFields{"AD", "DEPARTMAN", "EKODEMETOPLAMI"};
        QCOMPARE(tableRows(QStringLiteral("EKODEMELISTESI"), ekodemeFields), ekodeme);

        ReportCriteria nobody = week(avans);
        nobody.sicilFrom = 900;
        nobody.sicilTo = 901;
        const ReportOutcome out = runReport(nobody, {});
        QCOMPARE(out.kind, ReportOutcome::NoRecords);
        QVERIFY(!out.view);
        QCOMPARE(out.message->text, QStringLiteral("Aradığınız kriterlerde kayıt bulunamadı"));
        QCOMPARE(out.message->title, QStringLiteral("Kayıt yok"));
        QVERIFY(tableRows(QStringLiteral("AVANSLISTESI"), fields).isEmpty());
        QCOMPARE(tableRows(QStringLiteral("EKODEMELISTESI"), ekodemeFields), ekodeme);
    }

    // "Vazgeç" while the third person is handled: the rows of the first two.
    // Persons outside the week count for the bar without a cancel test.
    void cancelAfterTwoPersons()
    {
        Database pdks = openDb(PDKS_MDB);
        for (qint64 p : {ALI, AYSE, CEM, DENIZ, ELIF, FUAT})
            addLedgerRow(pdks, Ledger::Avans, p, 5, S);
        int maximum = 0;
        QList<int> steps;
        Progress progress;
        progress.begin = [&](int m, const QString &) { maximum = m; };
        progress.step = [&](int v, const QString &) {
            steps << v;
            if (v == 5)
                Progress::cancel();
        };
        progress.cancelled = Progress::cancelRequested;
        const ReportOutcome out = runReport(week(QStringLiteral("Avans Listesi")), progress);
        QCOMPARE(out.kind, ReportOutcome::Cancelled);
        QVERIFY(out.view);
        QCOMPARE(maximum, 6);
        QCOMPARE(steps, (QList<int>{1, 2, 3, 4, 5}));
        QCOMPARE(tableRows(QStringLiteral("AVANSLISTESI"), {"AD"}),
                 (QStringList{"ALİ KAYA", "AYŞE DEMİR"}));
        QVERIFY(!Progress::cancelRequested());
    }

    // Every advance of the week on its own row, persons outside the week
    // and advances of 0 included, a person's rows by date.
    void detailedAdvances()
    {
        Database pdks = openDb(PDKS_MDB);
        addLedgerRow(pdks, Ledger::Avans, ALI, 40.5, E, QStringLiteral("son gün"));
        addLedgerRow(pdks, Ledger::Avans, ALI, 250, S, QStringLiteral("ilk gün"));
        addLedgerRow(pdks, Ledger::Avans, ALI, 0, S.addDays(3));
        addLedgerRow(pdks, Ledger::Avans, ALI, 99, E, QStringLiteral("silindi"), true);
        addLedgerRow(pdks, Ledger::Avans, ALI, 7, E.addDays(1));
        addLedgerRow(pdks, Ledger::Avans, ALI, 8, S.addDays(-1));
        addLedgerRow(pdks, Ledger::Avans, CEM, 10, S);
        addLedgerRow(pdks, Ledger::Avans, DENIZ, 20, E);
        addLedgerRow(pdks, Ledger::EkOdeme, AYSE, 30, S); // not an advance

        const ReportOutcome out = runReport(week(QStringLiteral("Avans Listesi (Detaylı)")), {});
        QCOMPARE(out.kind, ReportOutcome::Shown);
        QCOMPARE(out.view->table, QStringLiteral("AVANSLISTESIDETAYLI"));
        QCOMPARE(out.view->templateName, QStringLiteral("AVANSLISTESIDETAYLI"));
        QCOMPARE(
            tableRows(QStringLiteral("AVANSLISTESIDETAYLI"), QStringList(HEAD) << "KESILECEGITARIH"
                                                                               << "\"NOT\""
                                                                               << "AVANSTOPLAMI"),
            (QStringList{
                "2026-03-02|2026-03-08|ALİ KAYA|ÜRETİM|2020-01-01|1001|2026-03-02|ilk gün|250",
                "2026-03-02|2026-03-08|ALİ KAYA|ÜRETİM|2020-01-01|1001|2026-03-05||0",
                "2026-03-02|2026-03-08|ALİ KAYA|ÜRETİM|2020-01-01|1001|2026-03-08|son gün|40.5",
                "2026-03-02|2026-03-08|CEM AK|ÜRETİM|2026-03-09|1003|2026-03-02||10",
                "2026-03-02|2026-03-08|DENİZ SU|ÜRETİM|2020-01-01|1004|2026-03-08||20",
            }));
    }

private:
    std::unique_ptr<DataDir> m_built, m_dir;
};

PDKS_GUILESS_TEST_MAIN(tst_ledgerlists)
#include "tst_ledgerlists.moc"
