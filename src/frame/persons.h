#pragma once

// The persons of the main window's person selector and its list filter.

#include "common/keys.h"

#include <QStringList>

namespace pdks {

// The filter's entries, in the order of its list.
enum class PersonFilter { Working = 0, Left = 1, All = 2 };
QStringList personFilterNames();

// A query of (DOSYANO, ADSOYAD, SILINDIMI) of the persons not marked deleted
// that the filter lists, in Turkish order of the name. The personnel window
// and the person search list by the same choice.
QString personListQuery(PersonFilter filter);
QList<KeyedRow> personList(Database &db, PersonFilter filter);

// KARTNO of the person, whether or not the row is marked deleted; 0 when the
// person or the card is missing.
qint64 personCard(Database &db, qint64 dosyaNo);

} // namespace pdks
