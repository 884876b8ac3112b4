#pragma once

// Where the focus goes after a criteria window's range check refuses.

#include "personnel/rangecriteria.h"

class QWidget;

namespace pdks {

// Sends the focus to the control a refused check names.
void focusRefused(CriteriaField field, QWidget *startDate, QWidget *sicilStart, QWidget *kartStart);

} // namespace pdks
