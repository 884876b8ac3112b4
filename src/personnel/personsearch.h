#pragma once

// The persons a person list offers, and the search by the beginning of a name.

#include "common/keys.h"

#include <optional>

namespace pdks {

// The main window's list filter, by its index.
enum class PersonFilter { Working = 0, Left = 1, All = 2 };

// The query (DOSYANO, ADSOYAD, SILINDIMI) of the persons a filter lists.
QString personListSql(PersonFilter filter);
// The persons of the filter not marked deleted, in Turkish order of the name.
QList<KeyedRow> personList(Database &db, PersonFilter filter);
// The same on PDKS.MDB.
QList<KeyedRow> personList(PersonFilter filter);

// The first row whose name begins with the text, compared in Turkish
// capitals; an empty text gives the first row; -1 when none matches.
int findByNameStart(const QList<KeyedRow> &rows, const QString &text);

// What a person search hands to its caller.
struct ChosenPerson
{
    qint64 dosyaNo = 0;
    qint64 sicilNo = 0;
    qint64 kartNo = 0;
    QString adSoyad;
};
std::optional<ChosenPerson> readChosenPerson(Database &db, qint64 dosyaNo);
// The same on PDKS.MDB.
std::optional<ChosenPerson> readChosenPerson(qint64 dosyaNo);

} // namespace pdks
