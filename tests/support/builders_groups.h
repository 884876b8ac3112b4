#pragma once

// Builders for group-calendar tests: shifts, persons and weekly patterns
// written straight into PDKS.MDB.

#include "shifts/groups.h"

namespace pdks {
class Database;
}

namespace pdks::test {

// A shift row with a name and its times in minutes; returns its code.
qint64 addShiftRow(Database &db, const QString &name, int start = 480, int end = 1020,
                   bool deleted = false);
// A person in a group.
void addPersonInGroup(Database &db, qint64 group, bool deleted = false);
// A weekly pattern whose days name the given shift codes (Monday first).
WeekPattern weekOf(Database &db, const std::array<qint64, 7> &codes);

} // namespace pdks::test
