// The payroll reports' staging rows on a fixture data folder, field by field.

#include "payrollfixture.h"
#include "support/testenv.h"

#include "engine/engine_run.h"
#include "payroll_reports/reports.h"

#include <QSqlQuery>

using namespace pdks;
using namespace pdks::test;

namespace {

QString cell(const QVariant &v)
{
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return QString::number(v.toDouble(), 'f', 4);
    return v.toString();
}

// The rows a report's run writes, as texts, the two period dates left out.
QList<QStringList> rowsOf(PayrollReport report)
{
    const PayrollReportDef &def = payrollReportDef(report);
    const PayPeriod period{PAY_S, PAY_E};
    RunContext ctx;
    ctx.DTBaslama = PAY_S;
    ctx.DTBitis = PAY_E;
    EngineOptions o;
    o.copyCalendar = true;
    EngineRun run(ctx, o);
    if (!run.isOpen())
        qFatal("%s", qPrintable(run.errorText()));
    PaySources sources(run.pdks(), period, def.ledgers);
    QSqlQuery q = run.pdks().exec(
        QStringLiteral("SELECT DOSYANO, ADSOYAD, SICILNO, MAAS, MAASTANIMI, ISEGIRISTARIHI, "
                       "ISTENCIKISTARIHI FROM PERSONELT ORDER BY DOSYANO"));
    QList<QStringList> rows;
    while (q.next()) {
        const PersonPeriod p = run.person(q.value(0).toLongLong());
        PUANTAJSONUCU r;
        p.computePeriod(r);
        const RowHead head{QVariant(PAY_S), QVariant(PAY_E), q.value(1).toString(),
                           r.VT_DEPARTMANADI, QString::number(q.value(2).toLongLong())};
        const PayPerson who{q.value(3).toDouble(), p.person().ISEGIRISTARIHI,
                            p.person().ISTENCIKISTARIHI};
        const auto row =
            payrollRow(report, head, period, who, sources.profile(q.value(4).toLongLong()),
                       r.totals, sources.ledgers(q.value(0).toLongLong()));
        if (!row)
            continue;
        QStringList cells;
        for (int i = 2; i < row->size(); ++i)
            cells << cell(row->at(i));
        rows << cells;
    }
    return rows;
}

} // namespace

class tst_payrollrun : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<DataDir>();
        buildPayrollFolder();
    }
    void cleanup() { m_dir.reset(); }

    void payroll()
    {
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
        QCOMPARE(rowsOf(PayrollReport::Envelope), expected);
    }

    void overtime()
    {
        const QList<QStringList> expected{
            {"ALİ KAYA", "ÜRETİM", "501", "3000.0000", "002:00", "000:00", "000:00", "60.0000",
             "0.0000", "0.0000", "60.0000"},
            {"AYŞE DEMİR", "", "502", "0.0000", "006:00", "000:00", "000:00", "0.0000", "0.0000",
             "0.0000", "0.0000"},
            {"ZEYNEP ÖZ", "ÜRETİM", "505", "2400.0000", "002:00", "000:00", "000:00", "60.0000",
             "0.0000", "0.0000", "60.0000"},
        };
        QCOMPARE(rowsOf(PayrollReport::Overtime), expected);
        QCOMPARE(rowsOf(PayrollReport::OvertimeEnvelope), expected);
    }

    void customer()
    {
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
        QCOMPARE(rowsOf(PayrollReport::CustomerPersonal), expected);
    }

private:
    std::unique_ptr<DataDir> m_dir;
};

PDKS_TEST_MAIN(tst_payrollrun)
#include "tst_payrollrun.moc"
