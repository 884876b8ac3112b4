// The 24-hour closing tool over 1,000 persons and a month (the engine
// benchmark's data folder) beside the bare read of the same punch and
// calendar rows, in the same run. The first run appends the closing punches,
// the later ones find them there.
//
//   bench_tools [data folder]     (a temporary folder when none is given)

#include "enginedata.h"
#include "monthrun.h"

#include "common/tables.h"
#include "tools/batchrun.h"
#include "tools/toolsettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace pdks;
using namespace pdks::bench;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    useDataFolder(argc, argv, tmp);
    QElapsedTimer t;
    writeToolSettings(CLOSING_SETTINGS_FILE, QStringLiteral("07:00"), QStringLiteral("20:00"));

    ReportCriteria c;
    c.start = FIRST;
    c.end = LAST;
    const Progress p = silentProgress();

    double bestRun = 1e9, bestRead = 1e9;
    for (int round = 0; round < 3; ++round) {
        t.start();
        const BatchOutcome o = runBatchTool(BatchTool::Closing, c, p);
        const double run = t.elapsed() / 1000.0;
        t.start();
        const qint64 read = bareRead();
        const double bare = t.elapsed() / 1000.0;
        std::printf("round %d: tool %.2f s (%d person-days, %d punches added), bare read %.2f s "
                    "(%lld rows)\n",
                    round + 1, run, o.days, o.acted, bare, static_cast<long long>(read));
        bestRun = std::min(bestRun, run);
        bestRead = std::min(bestRead, bare);
    }
    std::printf("best: tool %.2f s, bare read %.2f s, ratio %.2f\n", bestRun, bestRead,
                bestRead > 0 ? bestRun / bestRead : 0.0);
    return 0;
}
