#pragma once

// The recompute window's work: its range checks, the choice of persons and the
// run of the stored-results routine over them.

#include "common/keys.h"
#include "common/progress.h"
#include "common/util.h"
#include "personnel/rangecriteria.h"
#include "platform/database.h"

#include <QDate>
#include <QList>
#include <optional>

namespace pdks {

struct RecomputeCriteria
{
    QDate first, last;
    qint64 sicilFrom = 0, sicilTo = 0; // 0: empty box
    qint64 kartFrom = 0, kartTo = 0;
    qint64 department = 0; // 0: "(Yok)"
    qint64 group = 0;
};

// The refusal names the control that gets the focus.
std::optional<Refusal<CriteriaField>> checkRecompute(const RecomputeCriteria &c);

// The live persons the criteria choose, in table order. One restriction
// applies, the first of: registration-number range, department, group,
// card-number range; a range counts when its end is non-zero, an empty start
// then meaning 0 (as the report selection reads it). Without any, everyone.
QList<qint64> recomputePersons(Database &pdks, const RecomputeCriteria &c);

// Recomputes the stored days of the range for the chosen persons, one
// progress step per person. Returns the first failure, if any.
std::optional<DbError> runRecompute(const RecomputeCriteria &c, const Progress &progress);

// The window's two lists: the groups not marked deleted in Turkish name
// order, the live departments in table order.
struct RecomputeLists
{
    QList<KeyedRow> groups, departments;
};
RecomputeLists recomputeLists();

} // namespace pdks
