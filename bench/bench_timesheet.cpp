// The timesheet report over 1,000 persons and a month (the engine
// benchmark's data folder), beside a bare read of the same person, punch,
// excuse and calendar rows plus a bare write of the same rows (a text block
// per person of the same length), in the same run.
//
//   bench_timesheet [data folder]     (a temporary folder when none is given)

#include "monthrun.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "reports/periodtotals.h"
#include "reports/timesheet.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

using namespace pdks;
using namespace pdks::bench;

namespace {

// The average block length of the run's rows.
qint64 blockLength()
{
    Database rapor = openDb(RAPOR_MDB);
    QSqlQuery q = rapor.exec(QStringLiteral("SELECT AVG(LENGTH(SATIR)) FROM PUANTAJ"));
    return q.next() ? qint64(q.value(0).toDouble()) : 0;
}

// The same number of rows with blocks of the same length, written and nothing
// else.
void writeRows(int rows, qint64 length)
{
    const QString block(length, QLatin1Char('x'));
    bareWrite("PUANTAJ", "SATIR", rows, [&block](int, QVariantList &row) { row << block; });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    useDataFolder(argc, argv, tmp);

    Best run, totals;
    Floor floor;
    ReportOutcome out;
    qint64 length = 0;
    for (int i = 0; i < ROUNDS; ++i) {
        out = run([] { return runOverMonth<PUANTAJRAPORU>(QStringLiteral("Puantaj Raporu")); });
        length = blockLength();
        totals([] { return runOverMonth<TOPLAMRAPORU>(QStringLiteral("Toplam Raporu")); });
        floor.measure(bareRead, out.rows, [length](int rows) { writeRows(rows, length); });
    }
    if (!shown(out))
        return 1;
    // One block a person.
    const qint64 personDays = printPersonDays(out.rows);
    std::printf("report run:           %.3f s (%d blocks of %lld characters, %.2f us per "
                "person-day)\n",
                run.seconds, out.rows, length, microsPer(run.seconds, personDays));
    std::printf("totals report:        %.3f s (the same days computed, one short row a person)\n",
                totals.seconds);
    floor.print();
    std::printf("ratio to engine+write: %.2f\n", run.seconds / floor.seconds());
    printBench("report_puantaj", run.seconds, floor.seconds(), REPORT_GOAL);
    // One short row a person: its floor is the engine alone.
    printBench("report_toplam", totals.seconds, floor.engine.seconds, REPORT_GOAL);
    return 0;
}
