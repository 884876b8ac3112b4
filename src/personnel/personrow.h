#pragma once

// How the fields of a Person map to the columns of PERSONELT.

#include "personnel/person.h"

#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>

namespace pdks::personrow {

// The columns a save writes: every one but DOSYANO, SILINDIMI and SONISLEMTARIHI.
QStringList writtenColumns();
// Their values, in the same order: texts never Null, dates Null when not set.
QVariantList writtenValues(const Person &p);
// A row read with SELECT *; a column the table lacks stays empty.
Person fromRecord(const QSqlRecord &r);

} // namespace pdks::personrow
