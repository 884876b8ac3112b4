// A download of N punch records from a simulated "Promag TR-510" terminal on
// a pseudo-terminal, at a pacing delay, with the terminal's reply bytes sent
// one by one at the line's speed (8E1), as a line delivers them. Prints the
// time beside the floor that the delay and the line set: the larger of the
// terminal's reply bytes ÷ bytes a second and ticks × delay (the ticks wait
// for the line, so the two overlap). Only the replies are paced: the
// program's commands cross the pseudo-terminal at once, so they take no line
// time here. Every record is a different punch, so "added N of M"
// must show N = M; LOST says a punch was erased from the terminal without
// being stored.
//
//   bench_tr510download [records=2000] [delay ms=100] [baud=19200]

#include "common/dbfiles.h"
#include "common/settings.h"
#include "common/tables.h"
#include "measure.h"
#include "ptypair.h"
#include "terminals/lineparams.h"
#include "terminals/tr510download.h"
#include "terminalsim.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

using namespace pdks;

int main(int argc, char **argv)
{
    test::initTestProcess();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int records = args.size() > 1 ? args[1].toInt() : 2000;
    const int delay = args.size() > 2 ? args[2].toInt() : 100;
    const int baud = args.size() > 3 ? args[3].toInt() : 19200;
    // 8 data bits, even parity, one stop bit, one start bit: 11 bits a byte.
    const int bytesPerSecond = baud / 11;

    test::DataDir dir;
    test::PtyPair pty;
    test::TerminalSimulator sim(pty, test::TerminalSimulator::Tr510);
    sim.addTerminal(0);
    const QDateTime first(QDate(2026, 3, 2), QTime(7, 0));
    for (int i = 0; i < records; ++i)
        sim.addRecord(0, QString::number(1000 + i % 400), first.addSecs(qint64(i) * 97));
    sim.setLineRate(baud, 11);
    Settings::setSerialDevice(1, pty.slaveName());
    {
        LineParameters p;
        p.HIZ = baud;
        p.YAVASLATMA = delay;
        Database db = openOrCreateDb(PDKS_MDB);
        writeLineParameters(db, p);
    }
    sim.start();

    PacingTick::resetCount();
    DownloadHooks hooks;
    hooks.message = [](const UserMessage &m) {
        std::fprintf(stderr, "message: %s\n", qPrintable(m.text));
    };
    Tr510Download d(hooks);
    QElapsedTimer t;
    t.start();
    const bool ok = d.run();
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    sim.stop();

    const qint64 ticks = PacingTick::count();
    const qint64 paced = sim.bytesSent();
    const double lineSeconds = double(paced) / bytesPerSecond;
    const double tickSeconds = double(ticks) * delay / 1000.0;
    const double floor = std::max(lineSeconds, tickSeconds);
    std::printf("records %d, delay %d ms, %d baud (%d bytes/s): %s\n", records, delay, baud,
                bytesPerSecond, ok ? "complete" : "FAILED");
    // Every record is a different card and minute: each one must be added.
    const bool lost = d.added() < records;
    std::printf("added %lld of %d%s, reply bytes at line speed %lld (program sent %lld, "
                "received %lld), ticks %lld\n",
                d.added(), records, lost ? " LOST" : "", paced, d.bytesSent(), d.bytesReceived(),
                ticks);
    std::printf("floor %.2f s, the larger of %.2f s replies on the line and %.2f s ticks; "
                "measured %.2f s; ratio %.3f\n",
                floor, lineSeconds, tickSeconds, seconds, seconds / floor);
    pdks::bench::printBench("tr510download", seconds, floor);
    return ok && !lost ? 0 : 1;
}
