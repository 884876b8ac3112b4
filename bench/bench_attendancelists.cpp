// The daily exception list with the most rows (GELENLER: every present
// person-day) and the cost report over 1,000 persons and a month (the engine
// benchmark's data folder), beside a bare read of the same person, punch,
// excuse and calendar rows plus a bare write of the same number of list rows,
// in the same run.
//
//   bench_attendancelists [data folder]     (a temporary folder when none is given)

#include "monthrun.h"

#include "reports/cost.h"
#include "reports/exceptionlists.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace pdks;
using namespace pdks::bench;

namespace {

// The same number of rows of the list's width, written and nothing else.
void writeRows(int rows)
{
    bareWrite("GELENLER", "TARIH, ADSOYAD, KARTNO, SICILNO, GIRIS, MC, DEPARTMAN", rows,
              [](int i, QVariantList &row) {
                  appendPersonDay(i, row);
                  row << QStringLiteral("07:58") << QString() << QStringLiteral("DEPARTMAN 1");
              });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    useDataFolder(argc, argv, tmp);

    Best listTime, costTime;
    Floor floor;
    ReportOutcome list, cost;
    for (int i = 0; i < ROUNDS; ++i) {
        list = listTime(
            [] { return runOverMonth<GELENLERRAPORU>(QStringLiteral("Gelenler Raporu")); });
        cost =
            costTime([] { return runOverMonth<MALIYETRAPORU>(QStringLiteral("Maliyet Raporu")); });
        floor.measure(bareRead, list.rows, writeRows);
    }
    if (!shown(list) || !shown(cost))
        return 1;
    const qint64 personDays = printPersonDays(list.persons);
    std::printf("Gelenler run:         %.3f s (%d rows, %.2f us per person-day)\n",
                listTime.seconds, list.rows, microsPer(listTime.seconds, personDays));
    std::printf("Maliyet run:          %.3f s (%d row)\n", costTime.seconds, cost.rows);
    floor.print();
    std::printf("Gelenler to engine+write: %.2f\n", listTime.seconds / floor.seconds());
    std::printf("Maliyet to engine+write:  %.2f\n", costTime.seconds / floor.seconds());
    printBench("report_gelenler", listTime.seconds, floor.seconds(), REPORT_GOAL);
    // One row written: its floor is the engine alone.
    printBench("report_maliyet", costTime.seconds, floor.engine.seconds, REPORT_GOAL);
    return 0;
}
