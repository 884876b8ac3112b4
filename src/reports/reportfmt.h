#pragma once

// Field texts shared by the report routines.

#include "engine/puantaj.h"

#include <QDate>
#include <QString>

namespace pdks {

// A day as "DD/MM/YYYY DDD" on a Turkish system: "01.03.2026 Paz".
QString reportDayText(const QDate &day);
// A duration in seconds as "HH:MM" (hours of at least two digits; a '-' before
// a negative one).
QString hhmm(qint64 seconds);
// A punch slot (1..10) of the day as a field: its time "HH:MM"; empty for an
// empty slot or a punch at 00:00; the three blanks of a day outside employment.
QString punchField(const PUANTAJSONUCU &r, int slot);
// A report period date as stored in RAPOR.MDB.
QVariant reportDate(const QDate &d);

} // namespace pdks
