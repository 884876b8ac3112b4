// The two batch tools over 1,000 persons and a month (the engine benchmark's
// data folder) beside the engine over the same month and a bare read of the
// same person, punch, excuse and calendar rows, in the same run. The closing tool's first
// round appends the closing punches, the later ones find them there; the
// shift change writes its personal rows in every round.
//
//   bench_tools [data folder]     (a temporary folder when none is given)

#include "enginedata.h"
#include "monthrun.h"

#include "tools/batchrun.h"
#include "tools/toolsettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace pdks;
using namespace pdks::bench;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    useDataFolder(argc, argv, tmp);
    writeToolSettings(CLOSING_SETTINGS_FILE, QStringLiteral("07:00"), QStringLiteral("20:00"));
    writeToolSettings(SHIFT_CHANGE_SETTINGS_FILE, QStringLiteral("07:00"), QStringLiteral("20:00"),
                      1);
    // Saved a while before the runs, as a clerk saves them before choosing the
    // period: a file saved within the last two seconds is read at every day.
    for (const QString &name : {CLOSING_SETTINGS_FILE, SHIFT_CHANGE_SETTINGS_FILE}) {
        QFile f(QDir(qEnvironmentVariable("PDKS_DIR")).filePath(name));
        if (f.open(QIODevice::ReadWrite))
            f.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                          QFileDevice::FileModificationTime);
    }

    ReportCriteria c;
    c.start = FIRST;
    c.end = LAST;
    const Progress p = silentProgress();

    Best closing, shiftChange, engine, read;
    BatchOutcome closed, changed;
    qint64 rows = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        closed = closing([&] { return runBatchTool(BatchTool::Closing, c, p); });
        changed = shiftChange([&] { return runBatchTool(BatchTool::ShiftChange, c, p); });
        engine([] { return engineRun(); });
        rows = read(bareRead);
        std::printf("round %d: %d person-days, %d punches added, %d shifts set\n", round + 1,
                    closed.days, closed.acted, changed.acted);
    }
    if (closed.kind != BatchOutcome::Done || changed.kind != BatchOutcome::Done) {
        std::fprintf(stderr, "run failed\n");
        return 1;
    }
    std::printf("closing tool:       %.3f s\n", closing.seconds);
    std::printf("shift change tool:  %.3f s\n", shiftChange.seconds);
    std::printf("engine run:         %.3f s\n", engine.seconds);
    std::printf("bare read:          %.3f s (%lld rows)\n", read.seconds, rows);
    printBench("tool_closing", closing.seconds, engine.seconds, TOOL_GOAL);
    printBench("tool_shiftchange", shiftChange.seconds, engine.seconds, TOOL_GOAL);
    return 0;
}
