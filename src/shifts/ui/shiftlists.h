#pragma once

// What the shift windows share: lists of live shifts and the stored text of a choice.

#include "shifts/groups.h"
#include "shifts/shiftrecord.h"

class QComboBox;
class QWidget;

namespace pdks {

class Database;
class DbError;

// The shift chosen in a list filled with shift names and codes; empty when none.
ShiftChoice shiftChoice(const QComboBox *list);
// Chooses the item of the code; false (nothing chosen) when no item has it.
bool chooseShift(QComboBox *list, qint64 code);

} // namespace pdks
