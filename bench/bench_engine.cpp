// The engine over a month of 1,000 persons, through the path a report run
// takes (calendar copy, one run, each person's period loaded once, every day
// computed), against a bare read of the same punch and calendar rows.
//
//   bench_engine [data folder]     (a temporary folder when none is given)

#include "engine/engine_run.h"
#include "enginedata.h"
#include "measure.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace pdks;
using namespace pdks::bench;

namespace {

struct Figures
{
    qint64 personDays = 0;
    qint64 checksum = 0;
};

// The report path: calendar copy, one run, each person's period, every day.
Figures engineRun()
{
    Figures f;
    const std::unique_ptr<EngineRun> run = monthEngineRun();
    if (!run)
        return f;
    PUANTAJSONUCU r;
    for (qint64 p : run->livePersons()) {
        run->person(p).computePeriod(r, [&](const PUANTAJSONUCU &d) {
            ++f.personDays;
            f.checksum += d.normal / 60;
        });
    }
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    useDataFolder(argc, argv, tmp);

    Best run, read;
    Figures f;
    qint64 rows = 0;
    for (int i = 0; i < ROUNDS; ++i) {
        f = run(engineRun);
        rows = read(bareRead);
    }
    std::printf("person-days:        %lld (normal work %lld minutes)\n", f.personDays, f.checksum);
    std::printf("engine run:         %.3f s (%.2f us per person-day)\n", run.seconds,
                microsPer(run.seconds, f.personDays));
    std::printf("bare read:          %.3f s (%lld rows)\n", read.seconds, rows);
    std::printf("ratio:              %.2f\n", run.seconds / read.seconds);
    return f.personDays > 0 ? 0 : 1;
}
