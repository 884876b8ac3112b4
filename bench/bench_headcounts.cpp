// The two head-count reports over 1,000 persons (the engine benchmark's data
// folder, the month's first day counted), beside the engine computing the same
// person-days through the report path plus a bare write of the same rows.
// The department count walks the persons once per department and once more;
// the shift count once per shift.
//
//   bench_headcounts [data folder]     (a temporary folder when none is given)

#include "monthrun.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "engine/engine_run.h"
#include "reports/headcounts.h"
#include "reports/reportfmt.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

using namespace pdks;
using namespace pdks::bench;

namespace {

// Every live person's first day of the month, through the report path
// (calendar copy, one run, each person's punches loaded); returns the days.
qint64 engineStartDays()
{
    const std::unique_ptr<EngineRun> run = monthEngineRun();
    if (!run)
        return 0;
    PUANTAJSONUCU r;
    qint64 days = 0;
    for (qint64 p : run->livePersons()) {
        run->person(p).compute(FIRST, r);
        ++days;
    }
    return days;
}

// The same number of rows in the table, written and nothing else.
void writeRows(const QString &table, const QStringList &columns, int rows)
{
    Database rapor = openDb(RAPOR_MDB);
    Transaction t(rapor);
    rapor.execute(QStringLiteral("DELETE FROM %1").arg(table));
    const QStringList marks(columns.size(), QStringLiteral("?"));
    QSqlQuery q = rapor.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(table, columns.join(u','), marks.join(u',')));
    for (int i = 0; i < rows; ++i) {
        QVariantList row{reportDate(FIRST), QStringLiteral("GRUP %1").arg(i)};
        for (int c = 2; c < columns.size(); ++c)
            row << 100 + c;
        Database::run(q, row);
    }
    t.commit();
}

struct Figures
{
    Best run, engine, write;
    ReportOutcome out;
    qint64 days = 0;
};

template <class Routine>
Figures measure(const QString &title, const QString &table, const QStringList &columns)
{
    Figures f;
    for (int i = 0; i < ROUNDS; ++i) {
        f.out = f.run([&] { return runOverMonth<Routine>(title); });
        f.days = f.engine(engineStartDays);
        f.write([&] { writeRows(table, columns, f.out.rows); });
    }
    return f;
}

void print(const char *name, const char *run, const Figures &f)
{
    const double floor = f.engine.seconds + f.write.seconds;
    std::printf("%-22s%.3f s (%d rows)\n", name, f.run.seconds, f.out.rows);
    std::printf("  engine, same days:    %.3f s (%lld person-days)\n", f.engine.seconds, f.days);
    std::printf("  bare write:           %.3f s (%d rows)\n", f.write.seconds, f.out.rows);
    std::printf("  ratio to engine+write: %.2f\n", f.run.seconds / floor);
    printBench(run, f.run.seconds, floor, REPORT_GOAL);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    useDataFolder(argc, argv, tmp);

    const Figures departments =
        measure<MEVCUTRAPORU>(QStringLiteral("Mevcut Raporu"), QStringLiteral("MEVCUT"),
                              {"BASLAMATARIHI", "DEPARTMAN", "GENELMEVCUT", "HAZIRMEVCUT",
                               "IZINLIUCRETLI", "IZINLIUCRETSIZ", "DEVAMSIZ"});
    const Figures shifts = measure<VARDIYABAZINDAMEVCUTRAPORU>(
        QStringLiteral("Vardiya Bazında Mevcut Raporu"), QStringLiteral("VARDIYABAZINDAMEVCUT"),
        {"BASLAMATARIHI", "VARDIYA", "GENELMEVCUT", "HAZIRMEVCUT", "GELMEYEN"});
    if (!shown(departments.out) || !shown(shifts.out))
        return 1;
    std::printf("persons:              %d\n", departments.out.persons);
    print("by department run:", "report_mevcut", departments);
    print("by shift run:", "report_vardiyamevcut", shifts);
    return 0;
}
