#pragma once

// The shift window's record work: reading, saving and deleting VARDIYAT rows
// and the shift lists the windows show.

#include "common/keys.h"
#include "common/refusal.h"
#include "shifts/shift.h"

#include <optional>

namespace pdks {

class Database;

// The live shifts of PDKS.MDB, in table order.
QList<KeyedRow> shiftRows();
// The same in Turkish name order.
QList<KeyedRow> shiftRowsByName();
// The shifts an automatic-shift table may name (those not automatic
// themselves), in Turkish name order.
QList<KeyedRow> autoShiftRows();

inline const QString SHIFT_NAME_EMPTY_TEXT = QStringLiteral("Vardiya adını boş geçemezsiniz.");
inline const QString SHIFT_IN_USE_TITLE = QStringLiteral("Bu kaydı silemezsiniz.");
QString shiftInUseText();

// The row of a code; a shift of all zeros with that code when there is none.
Shift readShift(Database &db, qint64 code);

// A shift is refused without a name.
std::optional<Refusal<>> checkShiftName(const QString &name);

// Saves a shift: DOSYANO 0 adds a row with a new code, any other code
// rewrites that row (every field but SILINDIMI). Its name must have passed
// checkShiftName (else UserError). Unless the shift is a holiday shift its daily working time is
// computed from start, end and breaks and put into `shift`. Returns the code.
qint64 saveShift(Database &db, Shift &shift);

// Marks a shift deleted; answers the refusal instead when a calendar day
// not marked deleted names it.
std::optional<Refusal<>> deleteShift(Database &db, qint64 code);

// The same on PDKS.MDB, for the shift window.
Shift readShift(qint64 code);
qint64 saveShift(Shift &shift);
std::optional<Refusal<>> deleteShift(qint64 code);

} // namespace pdks
