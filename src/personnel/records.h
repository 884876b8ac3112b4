#pragma once

// What the record checks of the personnel subsystem answer.

#include "common/refusal.h"
#include "common/util.h"

#include <QString>

namespace pdks {

// The refusal of a delete whose record is still in use.
UserMessage inUseMessage(const QString &firstLine);

} // namespace pdks
