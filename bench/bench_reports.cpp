// The entry and exit report over 1,000 persons and a month (the engine
// benchmark's data folder), beside a bare read of the same person, punch,
// excuse and calendar rows plus a bare write of the same number of report
// rows, in the same run.
//
//   bench_reports [data folder]     (a temporary folder when none is given)

#include "monthrun.h"

#include "reports/giriscikis.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace pdks;
using namespace pdks::bench;

namespace {

// The same number of rows of the report's width, written and nothing else.
void writeRows(int rows)
{
    bareWrite("GIRISCIKIS",
              "TARIH, ADSOYAD, KARTNO, SICILNO, TOPLAM, NORMAL, DEPARTMAN, MC, GIRIS, CIKIS", rows,
              [](int i, QVariantList &row) {
                  appendPersonDay(i, row);
                  row << QStringLiteral("09:05") << QStringLiteral("08:00")
                      << QStringLiteral("DEPARTMAN 1") << QString() << QStringLiteral("07:58")
                      << QStringLiteral("17:03");
              });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    useDataFolder(argc, argv, tmp);

    Best run;
    Floor floor;
    ReportOutcome out;
    for (int i = 0; i < ROUNDS; ++i) {
        out = run(
            [] { return runOverMonth<GIRISCIKISRAPORU>(QStringLiteral("Giriş Çıkış Raporu")); });
        floor.measure(bareRead, out.rows, writeRows);
    }
    if (!shown(out))
        return 1;
    const qint64 personDays = printPersonDays(out.persons);
    std::printf("report run:           %.3f s (%d rows, %.2f us per person-day)\n", run.seconds,
                out.rows, microsPer(run.seconds, personDays));
    floor.print();
    std::printf("ratio to engine+write: %.2f\n", run.seconds / floor.seconds());
    printBench("report_giriscikis", run.seconds, floor.seconds(), REPORT_GOAL);
    return 0;
}
