// The payroll report over 1,000 persons and a month (the engine benchmark's
// data folder, every person given a salary, a profile, an advance and an extra
// payment), beside a bare read of the same person, punch, excuse, calendar,
// profile and ledger rows plus a bare write of the same number of payroll rows, in the
// same run.
//
//   bench_payroll [data folder]     (a temporary folder when none is given)

#include "monthrun.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "payroll/ledgers.h"
#include "payroll_reports/routines.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

using namespace pdks;
using namespace pdks::bench;

namespace {

// Salaries, pay fields of the two profiles, and two ledger rows a person.
void addPayrollData()
{
    Database pdks = openDb(PDKS_MDB);
    ensureLedgerTable(pdks, Ledger::Avans);
    ensureLedgerTable(pdks, Ledger::EkOdeme);
    if (pdks.scalar(QStringLiteral("SELECT count(*) FROM AVANST")).toInt() > 0)
        return;
    Transaction t(pdks);
    pdks.execute(QStringLiteral("UPDATE MAASTANIMLARIT SET AYLIKPUANTAJ=225, GUNLUKPUANTAJ=7.5, "
                                "HESAPDONEMIGUNSAYISI=30, FM1KATSAYI=50, FM2KATSAYI=100, "
                                "FM3KATSAYI=150, ORANKULLAN=1, BULUNMAMAKATSAYISI=1, "
                                "YUVARLANACAKDEGER=1, YUVARLAMANOKTA=0.5"));
    pdks.execute(QStringLiteral("UPDATE PERSONELT SET MAAS=2500+DOSYANO, "
                                "MAASTANIMI=1+DOSYANO%2"));
    QSqlQuery avans = pdks.prepare(QStringLiteral(
        "INSERT INTO AVANST (DOSYANO,TUTAR,KESILECEGITARIH,PERSONELDOSYANO) VALUES (?,?,?,?)"));
    QSqlQuery ek = pdks.prepare(QStringLiteral(
        "INSERT INTO EKODEMET (DOSYANO,TUTAR,VERILECEKTARIH,PERSONELDOSYANO) VALUES (?,?,?,?)"));
    for (int p = 1; p <= PERSONS; ++p) {
        Database::run(avans, {p, 100 + p % 7, isoDate(FIRST.addDays(p % 31)), p});
        Database::run(ek, {p, 50.25, isoDate(LAST), p});
    }
    t.commit();
}

// The payroll run's shape with nothing of the pay in it: the skeleton and the
// engine over the same persons and days, to show what the pay itself adds.
class SkeletonOnly : public ReportRoutine
{
public:
    ReportShape shape(const ReportCriteria &c) const override { return BORDRORAPORU().shape(c); }
};

// What the pay reads besides the engine's rows: the persons' salaries and
// profile keys, the profiles and the period's ledger rows.
qint64 payRead()
{
    Database pdks = openDb(PDKS_MDB);
    qint64 rows = 0;
    for (const char *sql :
         {"SELECT MAAS, MAASTANIMI, ISEGIRISTARIHI, ISTENCIKISTARIHI FROM PERSONELT",
          "SELECT * FROM MAASTANIMLARIT",
          "SELECT PERSONELDOSYANO, TUTAR FROM AVANST WHERE KESILECEGITARIH BETWEEN ? AND ?",
          "SELECT PERSONELDOSYANO, TUTAR FROM EKODEMET WHERE VERILECEKTARIH BETWEEN ? AND ?"}) {
        const QString q = QString::fromLatin1(sql);
        QSqlQuery r = q.contains(QLatin1Char('?')) ? pdks.exec(q, {isoDate(FIRST), isoDate(LAST)})
                                                   : pdks.exec(q);
        while (r.next())
            rows += !r.value(0).isNull();
    }
    return rows;
}

// The same number of payroll rows, written and nothing else.
void writeRows(int rows)
{
    bareWrite("BORDRO",
              "AD, DEPARTMAN, SICIL, MAAS, NORMAL, FM1, FM2, FM3, AVANS, EKODEME, BORC, HAKEDIS",
              rows, [](int i, QVariantList &row) {
                  row << QStringLiteral("PERSONEL %1").arg(i) << QStringLiteral("DEPARTMAN 1")
                      << QString::number(i) << 2500.0 + i << 2400.5 << 12.25 << 0.0 << 0.0 << 103.0
                      << 50.25 << 99.5 << 2360.0;
              });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    useDataFolder(argc, argv, tmp);
    addPayrollData();

    Best run, skeleton;
    Floor floor;
    ReportOutcome out;
    for (int i = 0; i < ROUNDS; ++i) {
        out = run([] { return runOverMonth<BORDRORAPORU>(QStringLiteral("Bordro")); });
        skeleton([] { return runOverMonth<SkeletonOnly>(QStringLiteral("Bordro")); });
        floor.measure([] { return bareRead() + payRead(); }, out.rows, writeRows);
    }
    if (!shown(out))
        return 1;
    const qint64 personDays = printPersonDays(out.persons);
    std::printf("payroll run:          %.3f s (%d rows, %.2f us per person-day)\n", run.seconds,
                out.rows, microsPer(run.seconds, personDays));
    std::printf("same run without pay: %.3f s (skeleton and engine only)\n", skeleton.seconds);
    floor.print();
    std::printf("ratio to engine+write: %.2f\n", run.seconds / floor.seconds());
    printBench("report_bordro", run.seconds, floor.seconds(), REPORT_GOAL);
    return 0;
}
