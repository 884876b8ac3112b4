#pragma once

// The run of the batch attendance tools: the criteria checked and taken once,
// the group calendar copied for the period and 5 days around it, RAPOR.MDB's
// GIRISCIKIS emptied, the persons selected, then for each person the punch
// working copy and for each day the count and, from two punches in range,
// the tool's act. One progress step and one cancel poll per person-day; a
// cancel keeps what was done. A database error rolls the run back.

#include "common/progress.h"
#include "reports/criteria.h"

#include <optional>

namespace pdks {

enum class BatchTool {
    Closing,     // appends the punch that closes a 24-hour day
    ShiftChange, // gives the day the configured personal shift
};

struct BatchOutcome
{
    enum Kind { Done, NoRecords, Cancelled, Refused, Failed } kind = Done;
    std::optional<UserMessage> message;
    std::optional<UserMessage> warning; // the settings file was missing or unusable: defaults taken
    std::optional<CriteriaField> field; // Refused: where the focus goes
    int acted = 0;                      // punches added or calendar rows written
    int days = 0;                       // person-days counted
};

inline const int BATCH_CALENDAR_MARGIN = 5;

BatchOutcome runBatchTool(BatchTool tool, const ReportCriteria &c, const Progress &progress);

} // namespace pdks
