#pragma once

// The engine benchmarks' data folder: 1,000 persons over a month with three
// shift groups, their calendars, punches, excuses and personal days; and the
// bare read of the rows a run over it reads.

#include <QDate>
#include <memory>

class QTemporaryDir;

namespace pdks {
class EngineRun;
}

namespace pdks::bench {

inline const QDate FIRST(2024, 3, 1), LAST(2024, 3, 31);
constexpr int PERSONS = 1000;

// Builds the data folder (PDKS_DIR must name it).
void build();
// Points PDKS_DIR at the folder the first argument names, else at tmp's, and
// builds the data there unless it holds some already (a folder kept from an
// earlier run is reused).
void useDataFolder(int argc, char **argv, const QTemporaryDir &tmp);
// The engine over first..last as a report run takes it: the calendar copied,
// one run, each live person's period loaded once and every day computed.
struct EngineFigures
{
    qint64 personDays = 0;
    qint64 checksum = 0; // minutes of normal work, so nothing is optimised away
};
EngineFigures engineRun(const QDate &first = FIRST, const QDate &last = LAST);
// Reads the person, punch, excuse, personal-calendar and calendar-copy rows a
// run over the folder reads, and nothing else; returns the rows read.
qint64 bareRead();
// The engine over the month through a report's path: the calendar copied, one
// run over PDKS.MDB. nullptr (the reason on stderr) when it cannot open.
std::unique_ptr<EngineRun> monthEngineRun(const QDate &first = FIRST, const QDate &last = LAST);

} // namespace pdks::bench
