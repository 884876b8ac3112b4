#pragma once

// Report runs over the benchmark month, as the criteria window runs them, and
// the floor they are set beside: the same rows read and written and nothing
// else.

#include "enginedata.h"
#include "measure.h"

#include "reports/reportrun.h"

#include <QVariantList>
#include <functional>

namespace pdks::bench {

// A progress stepped once per person-day, as the window's is, showing nothing
// and never cancelled.
inline Progress silentProgress()
{
    Progress p;
    p.step = [](int, const QString &) {};
    p.cancelled = [] { return false; };
    return p;
}

// The routine over FIRST..LAST for everybody, under the title given.
inline ReportOutcome runOverMonth(ReportRoutine &routine, const QString &title)
{
    ReportCriteria c;
    c.title = title;
    c.start = FIRST;
    c.end = LAST;
    return runRoutine(routine, c, silentProgress());
}

// A fresh Routine over the month (made inside the timing, as the window makes
// one each run).
template <class Routine> ReportOutcome runOverMonth(const QString &title)
{
    Routine routine;
    return runOverMonth(routine, title);
}

// Whether the run was shown; a failed one is told on stderr.
bool shown(const ReportOutcome &out);

// Prints the persons and their person-days over the month; returns the
// person-days.
qint64 printPersonDays(int persons);

// Writes `rows` rows to the report table and nothing else: the table emptied,
// one prepared statement, one transaction. Every row starts with the month's
// BASLAMATARIHI and BITISTARIHI; values(i, row) appends row i's other columns,
// those named in columns ("TARIH, ADSOYAD"). One value list serves every row.
void bareWrite(const char *table, const char *columns, int rows,
               const std::function<void(int, QVariantList &)> &values);

// Appends the row values of person-day i (31 days a person): the day, the
// name, the card and the register number.
void appendPersonDay(int i, QVariantList &row);

// The floor of a report run: the engine over the same month, and the rows the
// run writes written alone; beside them the rows it reads, read alone. Each is
// the fastest of the rounds.
struct Floor
{
    Best read, engine, write;
    qint64 rowsRead = 0;
    int rowsWritten = 0;

    // One round: the rows read by readRows(), the engine's run, then rows rows
    // written by writeRows(rows).
    template <class R, class W> void measure(R &&readRows, int rows, W &&writeRows)
    {
        rowsRead = read(readRows);
        engine([] { return engineRun(); });
        rowsWritten = rows;
        write([&] { writeRows(rows); });
    }
    // The engine and the bare write: what a report run is held to.
    double seconds() const { return engine.seconds + write.seconds; }
    // The bare read, engine and bare write lines.
    void print() const;
};

} // namespace pdks::bench
