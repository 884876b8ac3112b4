// The stored-results run over 1,000 persons and a month, beside the engine
// over the same month and the bare write of the same rows: how much of the run
// is computing and how much writing.

#include "support/builders_engine.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "engine/storedresults.h"
#include "enginedata.h"
#include "measure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace pdks;
using namespace pdks::test;

// Fills a month of punches for the given number of persons, then times the stored-results run, a
// bare rewrite of the rows it stored, and the engine over the same days.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("PDKS_DIR", dir.path().toUtf8());
    const int persons = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    // November 2026: 30 days, so 1,000 persons give 30,000 person-days.
    const QDate first(2026, 11, 1), last(2026, 11, 30);

    {
        Database pdks = openOrCreateDb(PDKS_MDB);
        Transaction t(pdks);
        insertShift(pdks, ShiftSpec(1, "08:00", "17:00").name("GUNDUZ").brk(1, "12:00", "13:00"));
        insertShift(
            pdks, ShiftSpec(2, "08:00", "13:00").name("CUMARTESI").window(1, "13:00", "18:00", 1));
        insertShift(pdks, ShiftSpec(3, "00:00", "00:00").name("TATIL").holiday("07:30"));
        for (QDate d = first.addDays(-40); d <= last.addDays(10); d = d.addDays(1)) {
            const int dow = d.dayOfWeek();
            // Sundays get shift 3 (TATIL), Saturdays shift 2, and every other day shift 1. The
            // calendar runs 40 days before and 10 days after the month.
            insertCalendar(pdks, "GRUPT", 1, "A", d, d, dow == 7 ? 3 : dow == 6 ? 2 : 1);
        }
        QSqlQuery punch =
            pdks.prepare("INSERT INTO HAREKETT (DOSYANO, TARIH, SAAT, KART) VALUES (?, ?, ?, ?)");
        qint64 key = 0;
        for (int p = 1; p <= persons; ++p) {
            PersonSpec s;
            s.dosyaNo = p;
            s.kartNo = 10000 + p;
            s.sicilNo = p;
            insertPerson(pdks, s);
            // Punches reach 15 days past each end of the month, so the run finds punches outside
            // its period. Sundays have none.
            for (QDate d = first.addDays(-15); d <= last.addDays(15); d = d.addDays(1)) {
                if (d.dayOfWeek() == 7)
                    continue;
                const int late = (p + d.day()) % 23;
                for (const QTime &tm : {QTime(7, 50 + late % 10), QTime(17, late)}) {
                    const QDateTime m(d, tm);
                    Database::run(punch, {++key, d.toString(Qt::ISODate),
                                          m.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                          double(10000 + p)});
                }
            }
        }
        t.commit();
    }

    QList<PersonDays> all;
    for (int p = 1; p <= persons; ++p)
        all << PersonDays{p, first, last};
    QElapsedTimer timer;
    timer.start();
    const auto failed = storePersons(all, STORE, {});
    const qint64 runMs = timer.elapsed();
    // Any failure ends the benchmark with exit code 1 before anything is compared.
    if (failed) {
        std::fprintf(stderr, "run failed: %s\n", failed->what());
        return 1;
    }

    // The same rows again, written bare: read back, emptied, inserted in one transaction.
    Database pdks = openDb(PDKS_MDB);
    // The rows are read into memory and the table is emptied before the timer restarts. The bare
    // write then inserts exactly what the run stored, without the read or delete being counted.
    const QStringList cols = storedColumns();
    QList<QVariantList> rows;
    {
        QSqlQuery q = pdks.exec(
            QStringLiteral("SELECT %1 FROM HESAPLANMISBILGILERT").arg(cols.join(QLatin1Char(','))));
        while (q.next()) {
            QVariantList v;
            for (int i = 0; i < cols.size(); ++i)
                v << q.value(i);
            rows << v;
        }
    }
    pdks.execute(QStringLiteral("DELETE FROM HESAPLANMISBILGILERT"));
    QStringList marks;
    for (int i = 0; i < cols.size(); ++i)
        marks << QStringLiteral("?");
    timer.restart();
    {
        // All inserts go into one transaction, the same shape as the timed run's write.
        Transaction t(pdks);
        QSqlQuery ins =
            pdks.prepare(QStringLiteral("INSERT INTO HESAPLANMISBILGILERT (%1) VALUES (%2)")
                             .arg(cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        for (const QVariantList &v : std::as_const(rows))
            Database::run(ins, v);
        t.commit();
    }
    const qint64 writeMs = timer.elapsed();

    timer.restart();
    // The engine is timed last, over the same first and last days, as the computing part of the
    // floor.
    bench::engineRun(first, last);
    const qint64 engineMs = timer.elapsed();

    std::printf(
        "stored-results run: %d persons x %lld days = %lld rows in %lld ms (%.1f us a day)\n",
        persons, qlonglong(first.daysTo(last) + 1), qlonglong(rows.size()), runMs,
        rows.isEmpty() ? 0.0 : 1000.0 * double(runMs) / double(rows.size()));
    std::printf("bare write of the same rows:   %lld ms (%.1f us a row)\n", writeMs,
                rows.isEmpty() ? 0.0 : 1000.0 * double(writeMs) / double(rows.size()));
    std::printf("engine run over the same days: %lld ms\n", engineMs);
    // The run is set beside the engine time plus the bare write time, both in seconds.
    bench::printBench("stored", runMs / 1000.0, (engineMs + writeMs) / 1000.0, bench::REPORT_GOAL);
    return 0;
}
