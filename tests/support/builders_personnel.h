#pragma once

// Persons, punches and excuse entries for the tests.

#include "personnel/personsave.h"

namespace pdks::test {

// A person that passes every check: name, card, group 1, no dates.
PersonEntry personEntry(const QString &name, qint64 card, qint64 group = 1);
// Saves a new person through the real save and returns the key.
qint64 addPerson(Database &db, const QString &name, qint64 card, const QString &leaveDate = {});
// A bare PERSONELT row, for tables that must look a certain way.
void insertPersonRow(Database &db, qint64 key, const QString &name, qint64 card,
                     bool deleted = false);
// `count` punches of the card on consecutive minutes of 1 March 2026, the
// first `deleted` of them marked deleted.
void addPunches(Database &db, qint64 card, int count, int deleted = 0);
int punchCount(Database &db, const QVariant &card, bool deleted);
// MCISLEMT rows of a person (the table is made when the schema lacks it).
void addExcuses(Database &db, qint64 person, int count);
int liveExcuses(Database &db, qint64 person);

} // namespace pdks::test
