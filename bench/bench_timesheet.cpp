// The timesheet report over 1,000 persons and a month (the engine
// benchmark's data folder), beside a bare read of the same punch and calendar
// rows plus a bare write of the same rows (a text block per person of the
// same length), in the same run.
//
//   bench_timesheet [data folder]     (a temporary folder when none is given)

#include "enginedata.h"
#include "monthrun.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "reports/periodtotals.h"
#include "reports/reportfmt.h"
#include "reports/reportrun.h"
#include "reports/timesheet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

using namespace pdks;
using namespace pdks::bench;

namespace {

ReportOutcome reportRun(const char *title = "Puantaj Raporu")
{
    const QString t = QString::fromUtf8(title);
    std::unique_ptr<ReportRoutine> routine = t == QStringLiteral("Toplam Raporu")
                                                 ? std::unique_ptr<ReportRoutine>(new TOPLAMRAPORU)
                                                 : std::make_unique<PUANTAJRAPORU>();
    return runOverMonth(*routine, t);
}

// The average block length of the run's rows.
qint64 blockLength()
{
    Database rapor = openDb(RAPOR_MDB);
    QSqlQuery q = rapor.exec(QStringLiteral("SELECT AVG(LENGTH(SATIR)) FROM PUANTAJ"));
    return q.next() ? qint64(q.value(0).toDouble()) : 0;
}

// The same number of rows with blocks of the same length, written and nothing
// else: the table emptied, one prepared statement, one transaction.
void bareWrite(int rows, qint64 length)
{
    Database rapor = openDb(RAPOR_MDB);
    Transaction t(rapor);
    rapor.execute(QStringLiteral("DELETE FROM PUANTAJ"));
    QSqlQuery q = rapor.prepare(
        QStringLiteral("INSERT INTO PUANTAJ (BASLAMATARIHI, BITISTARIHI, SATIR) VALUES (?,?,?)"));
    const QVariant start = reportDate(FIRST), end = reportDate(LAST);
    const QString block(length, QLatin1Char('x'));
    for (int i = 0; i < rows; ++i)
        Database::run(q, {start, end, block});
    t.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    useDataFolder(argc, argv, tmp);
    QElapsedTimer t;

    double bestRun = 1e9, bestRead = 1e9, bestWrite = 1e9, bestTotals = 1e9;
    ReportOutcome out;
    qint64 read = 0, length = 0;
    for (int i = 0; i < 3; ++i) {
        t.start();
        out = reportRun();
        bestRun = std::min(bestRun, t.nsecsElapsed() / 1e9);
        length = blockLength();
        t.start();
        reportRun("Toplam Raporu");
        bestTotals = std::min(bestTotals, t.nsecsElapsed() / 1e9);
        t.start();
        read = bareRead();
        bestRead = std::min(bestRead, t.nsecsElapsed() / 1e9);
        t.start();
        bareWrite(out.rows, length);
        bestWrite = std::min(bestWrite, t.nsecsElapsed() / 1e9);
    }
    if (out.kind != ReportOutcome::Shown) {
        std::fprintf(stderr, "run failed: %s\n",
                     qPrintable(out.message ? out.message->text : QString()));
        return 1;
    }
    const qint64 personDays = qint64(out.rows) * (FIRST.daysTo(LAST) + 1);
    std::printf("persons, person-days: %d, %lld\n", out.rows, personDays);
    std::printf("report run:           %.3f s (%d blocks of %lld characters, %.2f us per "
                "person-day)\n",
                bestRun, out.rows, length, bestRun * 1e6 / double(qMax<qint64>(1, personDays)));
    std::printf("totals report:        %.3f s (the same days computed, one short row a person)\n",
                bestTotals);
    std::printf("bare read:            %.3f s (%lld rows)\n", bestRead, read);
    std::printf("bare write:           %.3f s (%d rows)\n", bestWrite, out.rows);
    std::printf("ratio to read+write:  %.2f\n", bestRun / (bestRead + bestWrite));
    return 0;
}
