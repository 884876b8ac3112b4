#pragma once

// Which persons a batch of the payroll definitions works on, by the criteria
// typed into its own window. One criterion decides, the one of highest
// precedence among those given: registration-number range, department,
// group, card-number range; none given selects every person.
//
// Kept apart from the window so that the report runs' own selection can take
// its place once it is shared.

#include "common/util.h"
#include "platform/database.h"

#include <QList>
#include <QVariant>
#include <optional>

namespace pdks {

struct PersonCriteria
{
    qint64 sicilBaslama = 0;
    qint64 sicilBitis = 0;
    qint64 kartnoBaslama = 0;
    qint64 kartnoBitis = 0;
    qint64 departman = 0; // 0: no restriction
    qint64 grup = 0;      // 0: no restriction
};

// The two range checks, in order; the field names the box that gets the focus.
enum class RangeField { Sicil, Kartno };
struct RangeRefusal
{
    RangeField field;
    UserMessage message;
};
std::optional<RangeRefusal> checkRanges(const PersonCriteria &c);

struct AdvancePerson
{
    qint64 DOSYANO = 0;
    QVariant MAAS; // Null when not entered
};

// The persons not marked deleted that the criteria select, in table order.
// A range whose start is 0 and whose end is not runs from 0 to its end; a
// range is in force when its end is not 0.
QList<AdvancePerson> selectPersons(Database &db, const PersonCriteria &c);

} // namespace pdks
