#pragma once

// The rounding of the report period totals (the one row of RAPORAYARLARIT),
// as the settings window edits and tests it. The engine reads the same row
// through readReportRounding().

#include "common/refusal.h"
#include "common/util.h"
#include "engine/engine_run.h"

#include <optional>

namespace pdks {

// The test button: the text the result box shows, or nothing when it keeps its
// text (a point of 0). A step of 0 shows "00:00".
std::optional<QString> reportRoundingTest(const QString &point, const QString &step,
                                          const QString &time);

// The box a refusal points to.
enum class RoundingField { Step };

// Saves the two settings into the row. A point other than 0 with a step of 0
// is refused (the totals cannot be rounded to a step of 0): the refusal is
// returned and nothing is written. Throws DbError.
std::optional<Refusal<RoundingField>> saveReportRounding(Database &pdks, int point, int step);
// The same on PDKS.MDB, for the settings window, and the row's reading.
std::optional<Refusal<RoundingField>> saveReportRounding(int point, int step);
ReportRounding readReportRounding();

inline const QString ROUNDING_ZERO_STEP =
    QStringLiteral("Yuvarlama noktası 00:00'dan farklı iken yuvarlanacak değer 00:00 olamaz.");

} // namespace pdks
