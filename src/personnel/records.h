#pragma once

// What the record checks of the personnel subsystem answer.

#include "common/recordstore.h"

namespace pdks {

// Live persons whose field holds the record's key keep it from being deleted.
RecordUse personnelUse(const QString &field);

} // namespace pdks
