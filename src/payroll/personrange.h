#pragma once

// Which persons a batch of the payroll definitions works on, by the criteria
// typed into its own window. One criterion decides, the one of highest
// precedence among those given: registration-number range, department,
// group, card-number range; none given selects every person.

#include "common/util.h"
#include "personnel/rangecriteria.h"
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

    PersonRange range() const
    {
        return {double(sicilBaslama), double(sicilBitis), double(kartnoBaslama),
                double(kartnoBitis),  departman,          grup};
    }
};

// The two range checks, in order; the field names the box that gets the focus.
std::optional<Refusal<CriteriaField>> checkRanges(const PersonCriteria &c);

struct AdvancePerson
{
    qint64 DOSYANO = 0;
    QVariant MAAS; // Null when not entered
};

// The persons not marked deleted that the criteria select, in table order.
// The restriction is personRangeCondition's.
QList<AdvancePerson> selectPersons(Database &db, const PersonCriteria &c);

// The same on PDKS.MDB.
QList<AdvancePerson> selectPersons(const PersonCriteria &c);

} // namespace pdks
