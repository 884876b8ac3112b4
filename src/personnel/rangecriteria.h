#pragma once

// The person restriction of the criteria windows (reports, batch tools,
// recompute, the payroll's bulk entry): the checks of their period and number
// ranges, and the one restriction that applies when the persons are chosen.

#include "common/refusal.h"
#include "common/util.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <optional>

namespace pdks {

// The control a refusal sends the focus to.
enum class CriteriaField { StartDate, SicilStart, KartStart };

// A period that ends before it starts is refused.
std::optional<Refusal<CriteriaField>> checkPeriod(const QDate &start, const QDate &end);
// The registration range, then the card range: an end below its start is
// refused. A start of 0 with any end passes.
std::optional<Refusal<CriteriaField>> checkRanges(double sicilFrom, double sicilTo, double kartFrom,
                                                  double kartTo);

// Number boxes hold 0 when empty; keys are 0 for "(Yok)".
struct PersonRange
{
    double sicilFrom = 0, sicilTo = 0;
    double kartFrom = 0, kartTo = 0;
    qint64 department = 0;
    qint64 group = 0;
};

// The condition on PERSONELT of the first restriction given: registration
// range, department, group, card range, as " AND ..." to append to a WHERE
// clause; empty with none. A range counts when its end is not 0 (an empty
// start then means 0). The values go to binds.
QString personRangeCondition(const PersonRange &r, QVariantList &binds);

} // namespace pdks
