/*
 * Tests, saves and reads the report rounding settings kept in RAPORAYARLARIT. The test turns the
 * three box texts into minutes and passes them to the shared rounding preview. Each save first
 * checks the point and step pair, and only then writes inside a transaction.
 */
#include "reports/roundingsettings.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "shifts/rounding.h"

namespace pdks {

std::optional<QString> reportRoundingTest(const QString &point, const QString &step,
                                          const QString &time)
{
    const int p = boxMinutes(point);
    const int s = boxMinutes(step);
    // A zero step is answered here, before the time box is read, so roundingPreview is never given
    // a step of 0.
    if (s == 0)
        return QStringLiteral("00:00");
    const int t = boxMinutes(time);
    return roundingPreview(t, p, s);
}

std::optional<Refusal<RoundingField>> saveReportRounding(Database &pdks, int point, int step)
{
    // A point of 0 means no rounding, so a zero step is accepted with it; point 30 with step 0 is
    // refused before any transaction is opened.
    if (point != 0 && step == 0)
        return Refusal<RoundingField>{
            {ROUNDING_ZERO_STEP, QStringLiteral("Uyarı"), UserMessage::Warning},
            RoundingField::Step};
    Transaction t(pdks);
    // The row ships with the database; the program edits it and never adds one.
    pdks.execute(QStringLiteral("UPDATE RAPORAYARLARIT SET YUVARLAMANOKTA = ?, "
                                "YUVARLANACAKDEGER = ? WHERE rowid = (SELECT MIN(rowid) FROM "
                                "RAPORAYARLARIT)"),
                 {double(point), double(step)});
    t.commit();
    return std::nullopt;
}

std::optional<Refusal<RoundingField>> saveReportRounding(int point, int step)
{
    // The database is opened for this one save and released when the call returns.
    Database pdks = openDb(PDKS_MDB);
    return saveReportRounding(pdks, point, step);
}

ReportRounding readReportRounding()
{
    Database pdks = openDb(PDKS_MDB);
    return readReportRounding(pdks);
}

} // namespace pdks
