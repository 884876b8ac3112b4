// The payroll reports' staging rows on a fixture data folder, field by field.

#include "support/builders_payrollreports.h"
#include "support/builders_reports.h"
#include "support/testenv.h"

#include "common/progress.h"
#include "common/timefmt.h"
#include "payroll_reports/reports.h"
#include "payroll_reports/routines.h"

#include <QSqlQuery>

using namespace pdks;
using namespace pdks::test;

// Checks the rows each payroll report stages by running it over the fixed period PAY_S to PAY_E on
// a fresh copy of a payroll folder, then comparing every column as text. rowsOf runs a report and
// passes the table and column list from payrollReportDef to stagedRows, which reads the rows back
// in insertion order. initTestCase registers the routines and builds the folder once. init copies
// it into m_dir before each test and cleanup drops the copy, so one test's database edits never
// reach the next. stagedRows raises the shared counter wrongPeriodDates, and cleanup requires it
// to stay zero.
Q_DECLARE_METATYPE(pdks::PayrollReport)

namespace {

// Never reset between tests; cleanup compares it with zero after every test.
int wrongPeriodDates = 0; // rows whose two period dates are not the run's

// Floating values print with four decimals, so 3000 gives "3000.0000" and 2893.33333… gives
// "2893.3333". Anything else, such as the duration text "039:40" or an integer 0, goes through
// toString unchanged, and a null value becomes an empty text.
QString cell(const QVariant &v)
{
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return QString::number(v.toDouble(), 'f', 4);
    return v.toString();
}

// Only the title and the period are set; every other criterion keeps its default. With those
// defaults, progressCountsEveryPersonDay counts five persons.
ReportCriteria weekOf(PayrollReport report)
{
    ReportCriteria c;
    c.title = payrollReportDef(report).title;
    c.start = PAY_S;
    c.end = PAY_E;
    return c;
}

// The rows of a staging table in insertion order, every column but the two
// period dates as texts (numbers with four decimals); the dates are checked
// on every row.
QList<QStringList> stagedRows(const QString &table, const QStringList &columns)
{
    Database rapor = openDb(RAPOR_MDB);
    // Ordering by rowid keeps the order in which the run inserted the rows, which the expected
    // lists follow. The column list is joined as given, so its first two entries must be the
    // period dates.
    QSqlQuery q = rapor.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                 .arg(columns.join(QLatin1Char(',')), table));
    QList<QStringList> rows;
    while (q.next()) {
        // Columns 0 and 1 are compared with the ISO texts of PAY_S and PAY_E instead of being
        // returned. A mismatch is only counted here; the test fails later, in cleanup.
        if (q.value(0).toString() != isoDate(PAY_S) || q.value(1).toString() != isoDate(PAY_E))
            ++wrongPeriodDates;
        QStringList cells;
        // Starting at 2 drops the dates, so cell k of a returned row is entry k + 2 of the column
        // list. This is why missingDeductionLedgers subtracts 2 from indexOf.
        for (int i = 2; i < columns.size(); ++i)
            cells << cell(q.value(i));
        rows << cells;
    }
    return rows;
}

// Runs a report through the skeleton and answers its staging rows.
QList<QStringList> rowsOf(PayrollReport report, ReportOutcome *outcome = nullptr,
                          const Progress &progress = {})
{
    const PayrollReportDef &def = payrollReportDef(report);
    // The run always uses weekOf's criteria; the outcome reaches the caller only when a pointer is
    // given.
    const ReportOutcome out = runReport(weekOf(report), progress);
    if (outcome)
        *outcome = out;
    // Any other outcome, such as NoRecords, only logs its kind and message text. The table is
    // still read, so a failed run shows up as a row mismatch in the comparison.
    if (out.kind != ReportOutcome::Shown && out.kind != ReportOutcome::Cancelled)
        qWarning("run ended as %d: %s", int(out.kind),
                 qPrintable(out.message ? out.message->text : QString()));
    // columns is dereferenced, so every report definition used here must carry a column list.
    return stagedRows(def.table, *def.columns);
}

} // namespace

class tst_payrollrun : public QObject
{
    Q_OBJECT

private slots:
    // The folder is built once and copied afresh for every test.
    void initTestCase()
    {
        // The routines are registered before the folder is built and before any report runs.
        registerPayrollRoutines();
        m_built = std::make_unique<DataDir>();
        buildPayrollFolder();
    }
    // A failed copy stops the test before it touches any data.
    void init() { QVERIFY(copyFolder(*m_built, m_dir)); }
    void cleanup()
    {
        // Any staged row read during the test that carried other period dates fails the test here,
        // after its body has run.
        QCOMPARE(wrongPeriodDates, 0);
        m_dir.reset();
    }

    void payroll()
    {
        // ALİ's cells add up: 3000 − 106.6667 = 2893.3333, and 2893.3333 + 60 − 250 + 100 =
        // 2803.3333. ZEYNEP's 2240 + 60 + 3.4 = 2303.4 shows as 2305. AYŞE has an empty department
        // text, and rows follow the numbers 501, 502, 503, 505.
        QCOMPARE(rowsOf(PayrollReport::Bordro),
                 (QList<QStringList>{
                     {"ALİ KAYA", "ÜRETİM", "501", "3000.0000", "2893.3333", "60.0000", "0.0000",
                      "0.0000", "250.0000", "100.0000", "106.6667", "2803.3333"},
                     {"AYŞE DEMİR", "", "502", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000",
                      "0.0000", "0.0000", "0.0000", "0.0000"},
                     {"BURAK SON", "ÜRETİM", "503", "0.0000", "0.0000", "0.0000", "0.0000",
                      "0.0000", "0.0000", "0.0000", "0.0000", "0.0000"},
                     {"ZEYNEP ÖZ", "ÜRETİM", "505", "2400.0000", "2240.0000", "60.0000", "0.0000",
                      "0.0000", "0.0000", "3.4000", "160.0000", "2305.0000"},
                 }));
    }

    void payroll2()
    {
        // The same persons in the narrower layout: ALİ's 3000 − 106.6667 − 250 + 100 = 2743.3333,
        // and ZEYNEP's 2400 − 160 + 3.4 = 2243.4 shown as 2245.
        QCOMPARE(rowsOf(PayrollReport::Bordro2),
                 (QList<QStringList>{
                     {"ALİ KAYA", "ÜRETİM", "501", "3000.0000", "106.6667", "250.0000", "100.0000",
                      "2743.3333", "30.0000"},
                     {"AYŞE DEMİR", "", "502", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000",
                      "0.0000"},
                     {"BURAK SON", "ÜRETİM", "503", "0.0000", "0.0000", "0.0000", "0.0000",
                      "0.0000", "0.0000"},
                     {"ZEYNEP ÖZ", "ÜRETİM", "505", "2400.0000", "160.0000", "0.0000", "3.4000",
                      "2245.0000", "28.0000"},
                 }));
    }

    // The envelope listing writes the same rows here: nobody is hired and
    // gone inside a 28-day period.
    void detailedAndEnvelope()
    {
        // Durations such as "039:40" and counts such as "0" or "1" come back unpadded because they
        // are not floating values; only amounts and day figures get four decimals.
        const QList<QStringList> expected{
            {"ALİ KAYA",  "ÜRETİM",  "501",    "3000.0000", "039:40",   "6.0000",   "000:00",
             "0",         "000:00",  "0",      "1",         "000:20",   "002:00",   "000:00",
             "000:00",    "60.0000", "0.0000", "0.0000",    "100.0000", "250.0000", "2803.3333",
             "2900.0000", "0.0000",  "0.0000", "100.0000",  "6.6667"},
            {"AYŞE DEMİR", "",       "502",    "0.0000", "048:00", "7.0000", "000:00",
             "0",          "000:00", "0",      "0",      "000:00", "006:00", "000:00",
             "000:00",     "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000",
             "0.0000",     "0.0000", "0.0000", "0.0000", "0.0000"},
            {"BURAK SON", "ÜRETİM", "503",    "0.0000", "000:00", "0.0000", "000:00",
             "0",         "000:00", "0",      "0",      "000:00", "000:00", "000:00",
             "000:00",    "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000",
             "0.0000",    "0.0000", "0.0000", "0.0000", "0.0000"},
            {"ZEYNEP ÖZ", "ÜRETİM",  "505",    "2400.0000", "032:00", "5.0000", "000:00",
             "0",         "000:00",  "0",      "0",         "000:00", "002:00", "000:00",
             "000:00",    "60.0000", "0.0000", "0.0000",    "3.4000", "0.0000", "2305.0000",
             "2240.0000", "0.0000",  "0.0000", "0.0000",    "0.0000"},
        };
        QCOMPARE(rowsOf(PayrollReport::Detailed), expected);
        // Envelope stages into the same BORDRODETAYLI table as Detailed, so its run must rewrite
        // exactly the rows Detailed left.
        QCOMPARE(rowsOf(PayrollReport::Envelope), expected);
    }

    void overtime()
    {
        // Only three rows: BURAK (503) gets none in the overtime tables, while AYŞE, with zero
        // amounts, still gets one.
        const QList<QStringList> expected{
            {"ALİ KAYA", "ÜRETİM", "501", "3000.0000", "002:00", "000:00", "000:00", "60.0000",
             "0.0000", "0.0000", "60.0000"},
            {"AYŞE DEMİR", "", "502", "0.0000", "006:00", "000:00", "000:00", "0.0000", "0.0000",
             "0.0000", "0.0000"},
            {"ZEYNEP ÖZ", "ÜRETİM", "505", "2400.0000", "002:00", "000:00", "000:00", "60.0000",
             "0.0000", "0.0000", "60.0000"},
        };
        QCOMPARE(rowsOf(PayrollReport::Overtime), expected);
        // OvertimeEnvelope has its own table, FMRAPORU_ZARF, yet must produce the same rows.
        QCOMPARE(rowsOf(PayrollReport::OvertimeEnvelope), expected);
    }

    void customer()
    {
        // ALİ's 2773.3333 here is 30 below the Bordro net of 2803.3333. missingDeductionLedgers
        // shows that dropping the two other-deduction ledgers raises it by 10.
        const QList<QStringList> expected{
            {"ALİ KAYA",  "ÜRETİM",   "501",       "3000.0000", "2900.0000", "29.0000",  "60.0000",
             "0.0000",    "250.0000", "10.0000",   "20.0000",   "5.0000",    "100.0000", "6.6667",
             "2960.0000", "280.0000", "2773.3333", "002:00",    "000:00",    "000:20"},
            {"AYŞE DEMİR", "",       "502",    "0.0000", "0.0000", "30.0000", "0.0000",
             "0.0000",     "0.0000", "0.0000", "0.0000", "0.0000", "0.0000",  "0.0000",
             "0.0000",     "0.0000", "0.0000", "006:00", "000:00", "000:00"},
            {"BURAK SON", "ÜRETİM", "503",    "0.0000", "0.0000", "30.0000", "0.0000",
             "0.0000",    "0.0000", "0.0000", "0.0000", "0.0000", "0.0000",  "0.0000",
             "0.0000",    "0.0000", "0.0000", "000:00", "000:00", "000:00"},
            {"ZEYNEP ÖZ", "ÜRETİM", "505",       "2400.0000", "2240.0000", "28.0000", "60.0000",
             "0.0000",    "0.0000", "0.0000",    "0.0000",    "0.0000",    "3.4000",  "0.0000",
             "2300.0000", "0.0000", "2305.0000", "002:00",    "000:00",    "000:00"},
        };
        QCOMPARE(rowsOf(PayrollReport::Customer), expected);
        // CustomerPersonal stages into DERUBORDRO like Customer; only its template differs.
        QCOMPARE(rowsOf(PayrollReport::CustomerPersonal), expected);
    }

    // Every report through the title's dispatch: its table, its template, and
    // the rows of the persons that get one.
    void titlesTablesAndTemplates_data()
    {
        QTest::addColumn<PayrollReport>("report");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<int>("rows");
        // Envelope and CustomerPersonal reuse another report's table with a template of their own.
        // The overtime reports expect three rows; the others expect four.
        QTest::newRow("Bordro") << PayrollReport::Bordro << "BORDRO"
                                << "BORDRO" << 4;
        QTest::newRow("Bordro (2)") << PayrollReport::Bordro2 << "BORDRO_2"
                                    << "BORDRO_2" << 4;
        QTest::newRow("Bordro (Detaylı)") << PayrollReport::Detailed << "BORDRODETAYLI"
                                          << "BORDRODETAYLI" << 4;
        QTest::newRow("Bordro Zarf Dökümü") << PayrollReport::Envelope << "BORDRODETAYLI"
                                            << "BORDRO_ZARF" << 4;
        QTest::newRow("Fazla Mesai Raporu") << PayrollReport::Overtime << "FMRAPORU"
                                            << "FMRAPORU" << 3;
        QTest::newRow("Fazla Mesai Raporu (Zarf Dökümü)")
            << PayrollReport::OvertimeEnvelope << "FMRAPORU_ZARF"
            << "FMRAPORU_ZARF" << 3;
        QTest::newRow("Deru Bordro Raporu") << PayrollReport::Customer << "DERUBORDRO"
                                            << "DERUBORDRO" << 4;
        QTest::newRow("Deru Kişi Bazlı Bordro Raporu")
            << PayrollReport::CustomerPersonal << "DERUBORDRO"
            << "DERUBORDROKISISEL" << 4;
    }
    void titlesTablesAndTemplates()
    {
        QFETCH(PayrollReport, report);
        QFETCH(QString, table);
        QFETCH(QString, templateName);
        QFETCH(int, rows);
        ReportOutcome out;
        // The staged rows, the outcome's row count and the expected count must all agree.
        QCOMPARE(rowsOf(report, &out).size(), rows);
        QCOMPARE(out.kind, ReportOutcome::Shown);
        QCOMPARE(out.rows, rows); // no listed-person lines
        // view must be set for a shown report before its fields are read.
        QVERIFY(out.view);
        QCOMPARE(out.view->table, table);
        QCOMPARE(out.view->templateName, templateName);
        QCOMPARE(out.view->title, payrollReportDef(report).title);
    }

    // A person without a registration number or a department has empty texts
    // in the payroll tables, never "0" or NULL.
    void emptyNumbersAreEmptyTexts_data()
    {
        QTest::addColumn<PayrollReport>("report");
        QTest::newRow("Bordro") << PayrollReport::Bordro;
        QTest::newRow("Bordro (2)") << PayrollReport::Bordro2;
        QTest::newRow("Bordro (Detaylı)") << PayrollReport::Detailed;
        QTest::newRow("Deru Bordro Raporu") << PayrollReport::Customer;
    }
    void emptyNumbersAreEmptyTexts()
    {
        QFETCH(PayrollReport, report);
        {
            Database pdks = openDb(PDKS_MDB);
            // Both a NULL and an empty registration number are written, so each case is covered.
            // The inner block ends the Database's lifetime before the run opens the folder.
            pdks.execute(QStringLiteral("UPDATE PERSONELT SET SICILNO=NULL WHERE SICILNO=502"));
            pdks.execute(QStringLiteral("UPDATE PERSONELT SET SICILNO='' WHERE SICILNO=503"));
        }
        // The table is read directly rather than through stagedRows, because cell would turn NULL
        // and an empty text into the same string.
        QCOMPARE(runReport(weekOf(report), {}).kind, ReportOutcome::Shown);
        // SQLite's quote() prints NULL unquoted and a text in single quotes, so '' proves an empty
        // text. Each row arrives joined by '|'.
        QCOMPARE(
            tableRows(payrollReportDef(report).table, {"AD", "quote(DEPARTMAN)", "quote(SICIL)"}),
            (QStringList{"ALİ KAYA|'ÜRETİM'|'501'", "AYŞE DEMİR|''|''", "BURAK SON|'ÜRETİM'|''",
                         "ZEYNEP ÖZ|'ÜRETİM'|'505'"}));
    }

    // Every selected person is computed day by day, also those who get no row.
    void progressCountsEveryPersonDay()
    {
        // Five persons over seven days: begin gets 35 and the last step reaches 35, even though
        // Bordro stages only four rows.
        int maximum = 0, last = 0;
        Progress p;
        p.begin = [&](int m, const QString &) { maximum = m; };
        p.step = [&](int v, const QString &) { last = v; };
        rowsOf(PayrollReport::Bordro, nullptr, p);
        QCOMPARE(maximum, 5 * 7);
        QCOMPARE(last, 5 * 7);
        // A one-day period: one step a person.
        ReportCriteria c = weekOf(PayrollReport::Overtime);
        // With the start equal to the end, each of the five persons takes one step.
        c.end = c.start;
        QCOMPARE(runReport(c, p).kind, ReportOutcome::Shown);
        QCOMPARE(maximum, 5);
    }

    // "Vazgeç" during the third person's days: the rows of the first two.
    void cancelDuringTheThirdPerson()
    {
        // cancelAt(17) cancels after the first two persons' fourteen days, three days into the
        // third person's.
        Progress p = cancelAt(2 * 7 + 3);
        ReportOutcome out;
        const QList<QStringList> rows = rowsOf(PayrollReport::Customer, &out, p);
        QCOMPARE(out.kind, ReportOutcome::Cancelled);
        // A cancelled run still carries a view, showing what was staged before the cancel.
        QVERIFY(out.view);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].first(), QStringLiteral("ALİ KAYA"));
        QCOMPARE(rows[1].first(), QStringLiteral("AYŞE DEMİR"));
        // The run clears the cancel request, so it cannot carry into the next run.
        QVERIFY(!Progress::cancelRequested());
    }

    // Nobody selected: the message, no report, and the last run's rows gone.
    void noPersonSelected()
    {
        // A full run first leaves four BORDRO rows behind.
        rowsOf(PayrollReport::Bordro);
        ReportCriteria c = weekOf(PayrollReport::Bordro);
        // No registration number from 900 to 901 exists in the folder.
        c.sicilFrom = 900;
        c.sicilTo = 901;
        const ReportOutcome out = runReport(c, {});
        QCOMPARE(out.kind, ReportOutcome::NoRecords);
        QVERIFY(!out.view);
        QCOMPARE(out.message->text, QStringLiteral("Aradığınız kriterlerde kayıt bulunamadı"));
        QCOMPARE(out.message->title, QStringLiteral("Kayıt yok"));
        // The earlier run's rows are gone even though nothing was shown.
        QCOMPARE(stagedRows(QStringLiteral("BORDRO"), bordroColumns()).size(), 0);
    }

    // A second run's table holds only its own rows.
    void secondRunReplacesTheRows()
    {
        QCOMPARE(rowsOf(PayrollReport::Bordro).size(), 4);
        ReportCriteria c = weekOf(PayrollReport::Bordro);
        // The range 505 to 505 selects ZEYNEP alone.
        c.sicilFrom = 505;
        c.sicilTo = 505;
        QCOMPARE(runReport(c, {}).kind, ReportOutcome::Shown);
        // Only her row remains; the first run's four rows were not kept.
        const QList<QStringList> rows = stagedRows(QStringLiteral("BORDRO"), bordroColumns());
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].first(), QStringLiteral("ZEYNEP ÖZ"));
    }

    // Other-deduction ledgers that no window has made yet: the run makes them
    // empty and goes on.
    void missingDeductionLedgers()
    {
        {
            Database pdks = openDb(PDKS_MDB);
            // Both ledgers are dropped inside a block, so the handle is released before the run.
            pdks.execute(QStringLiteral("DROP TABLE DIGERKESINTI3T"));
            pdks.execute(QStringLiteral("DROP TABLE DIGERKESINTI1T"));
        }
        ReportOutcome out;
        const QList<QStringList> rows = rowsOf(PayrollReport::Customer, &out);
        QCOMPARE(out.kind, ReportOutcome::Shown);
        // Subtracting 2 maps a column name to a cell index, because stagedRows drops the two
        // dates.
        const int k1 = customerColumns().indexOf(QStringLiteral("DIGERKESINTI1")) - 2;
        const int k3 = customerColumns().indexOf(QStringLiteral("DIGERKESINTI3")) - 2;
        const int hakedis = customerColumns().indexOf(QStringLiteral("HAKEDIS")) - 2;
        QCOMPARE(rows[0][k1], QStringLiteral("0.0000"));
        QCOMPARE(rows[0][k3], QStringLiteral("0.0000"));
        QCOMPARE(rows[0][hakedis], QStringLiteral("2783.3333")); // 10 less deducted
        QVERIFY(openDb(PDKS_MDB).hasTable(QStringLiteral("DIGERKESINTI3T")));
    }

private:
    // m_built is the folder built once; m_dir is the per-test copy that init fills and cleanup
    // drops.
    std::unique_ptr<DataDir> m_built, m_dir;
};

PDKS_GUILESS_TEST_MAIN(tst_payrollrun)
#include "tst_payrollrun.moc"
