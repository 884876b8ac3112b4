#pragma once

// The persons of the main window's person selector and its list filter.

#include "personnel/personsearch.h"

#include <QStringList>

namespace pdks {

// The filter's entries, in the order of its list (PersonFilter's values).
QStringList personFilterNames();

// KARTNO of the person, whether or not the row is marked deleted; 0 when the
// person or the card is missing.
qint64 personCard(Database &db, qint64 dosyaNo);
// The same on PDKS.MDB.
qint64 personCard(qint64 dosyaNo);

} // namespace pdks
