#pragma once

// Builders for persons, departments and excuse types.

#include "personnel/personsave.h"
#include "platform/database.h"

#include <QString>

namespace pdks::test {

struct PersonRow
{
    QString adSoyad;
    qint64 sicilNo = 0;
    qint64 kartNo = 0;
    QString istenCikis; // ISO date, empty for a working person
    bool deleted = false;
    qint64 departman = 0;
};
// Appends a person with the next key and returns the key.
qint64 addPerson(Database &db, const PersonRow &p);
qint64 addDepartment(Database &db, const QString &name, bool deleted = false);

// A person that passes every check of the save: name, card, group, no dates.
PersonEntry personEntry(const QString &name, qint64 card, qint64 group = 1);
// Saves a new person through the real save and returns the key.
qint64 addPerson(Database &db, const QString &name, qint64 card, const QString &leaveDate = {});
// `count` punches of the card on consecutive minutes of 1 March 2026, the
// first `deleted` of them marked deleted.
void addPunches(Database &db, qint64 card, int count, int deleted = 0);
// Punches of a card (Null: without a card), live or marked deleted.
int punchCount(Database &db, const QVariant &card, bool deleted);
// MCISLEMT rows of a person (the table is made when the schema lacks it).
void addExcuses(Database &db, qint64 person, int count);
int liveExcuses(Database &db, qint64 person);

} // namespace pdks::test
