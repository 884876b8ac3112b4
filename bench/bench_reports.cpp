// The entry and exit report over 1,000 persons and a month (the engine
// benchmark's data folder), beside a bare read of the same punch and calendar
// rows plus a bare write of the same number of report rows, in the same run.
//
//   bench_reports [data folder]     (a temporary folder when none is given)

#include "enginedata.h"
#include "monthrun.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "reports/giriscikis.h"
#include "reports/reportfmt.h"
#include "reports/reportrun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

using namespace pdks;
using namespace pdks::bench;

namespace {

ReportOutcome reportRun()
{
    GIRISCIKISRAPORU routine;
    return runOverMonth(routine, QStringLiteral("Giriş Çıkış Raporu"));
}

// The same number of rows of the report's width, written and nothing else:
// the table emptied, one prepared statement, one transaction.
void bareWrite(int rows)
{
    Database rapor = openDb(RAPOR_MDB);
    Transaction t(rapor);
    rapor.execute(QStringLiteral("DELETE FROM GIRISCIKIS"));
    QSqlQuery q = rapor.prepare(
        QStringLiteral("INSERT INTO GIRISCIKIS (BASLAMATARIHI, BITISTARIHI, TARIH, ADSOYAD, "
                       "KARTNO, SICILNO, TOPLAM, NORMAL, DEPARTMAN, MC, GIRIS, CIKIS) VALUES "
                       "(?,?,?,?,?,?,?,?,?,?,?,?)"));
    const QVariant start = reportDate(FIRST), end = reportDate(LAST);
    for (int i = 0; i < rows; ++i)
        Database::run(q, {start, end, reportDayText(FIRST.addDays(i % 31)),
                          QStringLiteral("PERSONEL %1").arg(i / 31), QString::number(100000 + i),
                          QString::number(i), QStringLiteral("09:05"), QStringLiteral("08:00"),
                          QStringLiteral("DEPARTMAN 1"), QString(), QStringLiteral("07:58"),
                          QStringLiteral("17:03")});
    t.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    useDataFolder(argc, argv, tmp);
    QElapsedTimer t;

    double bestRun = 1e9, bestRead = 1e9, bestWrite = 1e9;
    ReportOutcome out;
    qint64 read = 0;
    for (int i = 0; i < 3; ++i) {
        t.start();
        out = reportRun();
        bestRun = std::min(bestRun, t.nsecsElapsed() / 1e9);
        t.start();
        read = bareRead();
        bestRead = std::min(bestRead, t.nsecsElapsed() / 1e9);
        t.start();
        bareWrite(out.rows);
        bestWrite = std::min(bestWrite, t.nsecsElapsed() / 1e9);
    }
    if (out.kind != ReportOutcome::Shown) {
        std::fprintf(stderr, "run failed: %s\n",
                     qPrintable(out.message ? out.message->text : QString()));
        return 1;
    }
    const qint64 personDays = qint64(out.persons) * (FIRST.daysTo(LAST) + 1);
    std::printf("persons, person-days: %d, %lld\n", out.persons, personDays);
    std::printf("report run:           %.3f s (%d rows, %.2f us per person-day)\n", bestRun,
                out.rows, bestRun * 1e6 / double(qMax<qint64>(1, personDays)));
    std::printf("bare read:            %.3f s (%lld rows)\n", bestRead, read);
    std::printf("bare write:           %.3f s (%d rows)\n", bestWrite, out.rows);
    std::printf("ratio to read+write:  %.2f\n", bestRun / (bestRead + bestWrite));
    return 0;
}
