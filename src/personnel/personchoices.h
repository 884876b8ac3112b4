#pragma once

// The contents of the personnel window's lists, read without a window.

#include "common/keys.h"
#include "personnel/person.h"
#include "platform/database.h"

#include <QStringList>

namespace pdks {

// Departments, terminals and salary profiles not marked deleted, in Turkish
// name order. A table that does not exist yet gives an empty list.
QList<KeyedRow> departmentChoices(Database &db);
QList<KeyedRow> terminalChoices(Database &db);
QList<KeyedRow> salaryProfileChoices(Database &db);
// Every group that has calendar rows, by name; no "(Yok)".
QList<KeyedRow> groupChoices(Database &db);
// The groups of the calendar's live rows, each once, in no set order.
QList<KeyedRow> liveGroups(Database &db);

inline const QString NONE_ITEM = QStringLiteral("(Yok)");
QStringList maritalStatusChoices();
QStringList bloodGroupChoices();
QStringList sexChoices();

// The four lists read from PDKS.MDB in one go.
struct PersonChoiceLists
{
    QList<KeyedRow> departments, terminals, salaryProfiles, groups;
};
PersonChoiceLists personChoiceLists(Database &db);
PersonChoiceLists personChoiceLists();
// A person's row (marked deleted or not) with the lists beside it; nothing
// when there is no row.
struct PersonWithChoices
{
    Person person;
    PersonChoiceLists lists;
};
std::optional<PersonWithChoices> personWithChoices(qint64 dosyaNo);

} // namespace pdks
