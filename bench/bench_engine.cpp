// The engine over a month of 1,000 persons, through the path a report run
// takes (calendar copy, one run, each person's period loaded once, every day
// computed), against a bare read of the same person, punch, excuse and
// calendar rows.
//
//   bench_engine [data folder]     (a temporary folder when none is given)

#include "common/dbfiles.h"
#include "common/tables.h"
#include "enginedata.h"
#include "measure.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace pdks;
using namespace pdks::bench;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    useDataFolder(argc, argv, tmp);

    Best run, read;
    EngineFigures f;
    qint64 rows = 0;
    for (int i = 0; i < ROUNDS; ++i) {
        f = run([] { return engineRun(); });
        rows = read(bareRead);
    }
    std::printf("person-days:        %lld (normal work %lld minutes)\n", f.personDays, f.checksum);
    std::printf("engine run:         %.3f s (%.2f us per person-day)\n", run.seconds,
                microsPer(run.seconds, f.personDays));
    std::printf("bare read:          %.3f s (%lld rows)\n", read.seconds, rows);
    std::printf("ratio:              %.2f\n", run.seconds / read.seconds);
    printBench("engine", run.seconds, read.seconds, ENGINE_GOAL);
    return f.personDays > 0 ? 0 : 1;
}
