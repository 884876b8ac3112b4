/*
 * Shared steps of the report benchmarks: checking a run's outcome, counting person-days, the bare
 * write a report is set beside, and printing the floor's figures.
 */
#include "monthrun.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "reports/reportfmt.h"

#include <QSqlQuery>
#include <cstdio>

namespace pdks::bench {

bool shown(const ReportOutcome &out)
{
    if (out.kind == ReportOutcome::Shown)
        return true;
    std::fprintf(stderr, "run failed: %s\n",
                 qPrintable(out.message ? out.message->text : QString()));
    return false;
}

qint64 printPersonDays(int persons)
{
    // Person-days are persons times the days of FIRST..LAST: 1,000 persons over March give 31,000.
    const qint64 personDays = qint64(persons) * (FIRST.daysTo(LAST) + 1);
    std::printf("persons, person-days: %d, %lld\n", persons, personDays);
    return personDays;
}

void bareWrite(const char *table, const char *columns, int rows,
               const std::function<void(int, QVariantList &)> &values)
{
    Database rapor = openDb(RAPOR_MDB);
    Transaction t(rapor);
    rapor.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1StringView(table)));
    const QString named = QString::fromLatin1(columns);
    // One mark per named column (commas + 1) plus two for the dates: "TARIH, ADSOYAD" gives four.
    const QStringList marks(named.count(QLatin1Char(',')) + 3, QStringLiteral("?"));
    QSqlQuery q =
        rapor.prepare(QStringLiteral("INSERT INTO %1 (BASLAMATARIHI, BITISTARIHI, %2) VALUES (%3)")
                          .arg(QLatin1StringView(table), named, marks.join(QLatin1Char(','))));
    QVariantList row{reportDate(FIRST), reportDate(LAST)};
    for (int i = 0; i < rows; ++i) {
        // Cuts the list back to the two dates, dropping the previous row's values before values()
        // appends new ones.
        row.resize(2);
        values(i, row);
        Database::run(q, row);
    }
    t.commit();
}

void appendPersonDay(int i, QVariantList &row)
{
    row << reportDayText(FIRST.addDays(i % 31)) << QStringLiteral("PERSONEL %1").arg(i / 31)
        << QString::number(100000 + i) << QString::number(i);
}

void Floor::print() const
{
    std::printf("bare read:            %.3f s (%lld rows)\n", read.seconds, rowsRead);
    std::printf("engine run:           %.3f s\n", engine.seconds);
    std::printf("bare write:           %.3f s (%d rows)\n", write.seconds, rowsWritten);
}

} // namespace pdks::bench
