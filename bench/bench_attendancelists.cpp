// The daily exception list with the most rows (GELENLER: every present
// person-day) and the cost report over 1,000 persons and a month (the engine
// benchmark's data folder), beside a bare read of the same punch and calendar
// rows plus a bare write of the same number of list rows, in the same run.
//
//   bench_attendancelists [data folder]     (a temporary folder when none is given)

#include "enginedata.h"
#include "monthrun.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "reports/cost.h"
#include "reports/exceptionlists.h"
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

ReportOutcome run(ReportRoutine &routine, const char *title)
{
    return runOverMonth(routine, QString::fromUtf8(title));
}

// The same number of rows of the list's width, written and nothing else.
void bareWrite(int rows)
{
    Database rapor = openDb(RAPOR_MDB);
    Transaction t(rapor);
    rapor.execute(QStringLiteral("DELETE FROM GELENLER"));
    QSqlQuery q = rapor.prepare(
        QStringLiteral("INSERT INTO GELENLER (BASLAMATARIHI, BITISTARIHI, TARIH, ADSOYAD, KARTNO, "
                       "SICILNO, GIRIS, MC, DEPARTMAN) VALUES (?,?,?,?,?,?,?,?,?)"));
    const QVariant start = reportDate(FIRST), end = reportDate(LAST);
    for (int i = 0; i < rows; ++i)
        Database::run(q, {start, end, reportDayText(FIRST.addDays(i % 31)),
                          QStringLiteral("PERSONEL %1").arg(i / 31), QString::number(100000 + i),
                          QString::number(i), QStringLiteral("07:58"), QString(),
                          QStringLiteral("DEPARTMAN 1")});
    t.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    useDataFolder(argc, argv, tmp);
    QElapsedTimer t;

    double bestList = 1e9, bestCost = 1e9, bestRead = 1e9, bestWrite = 1e9;
    ReportOutcome list, cost;
    qint64 read = 0;
    for (int i = 0; i < 3; ++i) {
        t.start();
        GELENLERRAPORU gelenler;
        list = run(gelenler, "Gelenler Raporu");
        bestList = std::min(bestList, t.nsecsElapsed() / 1e9);
        t.start();
        MALIYETRAPORU maliyet;
        cost = run(maliyet, "Maliyet Raporu");
        bestCost = std::min(bestCost, t.nsecsElapsed() / 1e9);
        t.start();
        read = bareRead();
        bestRead = std::min(bestRead, t.nsecsElapsed() / 1e9);
        t.start();
        bareWrite(list.rows);
        bestWrite = std::min(bestWrite, t.nsecsElapsed() / 1e9);
    }
    if (list.kind != ReportOutcome::Shown || cost.kind != ReportOutcome::Shown) {
        std::fprintf(stderr, "run failed\n");
        return 1;
    }
    const qint64 personDays = qint64(list.persons) * (FIRST.daysTo(LAST) + 1);
    std::printf("persons, person-days: %d, %lld\n", list.persons, personDays);
    std::printf("Gelenler run:         %.3f s (%d rows, %.2f us per person-day)\n", bestList,
                list.rows, bestList * 1e6 / double(qMax<qint64>(1, personDays)));
    std::printf("Maliyet run:          %.3f s (%d row)\n", bestCost, cost.rows);
    std::printf("bare read:            %.3f s (%lld rows)\n", bestRead, read);
    std::printf("bare write:           %.3f s (%d rows)\n", bestWrite, list.rows);
    std::printf("Gelenler to read+write: %.2f\n", bestList / (bestRead + bestWrite));
    std::printf("Maliyet to read+write:  %.2f\n", bestCost / (bestRead + bestWrite));
    return 0;
}
