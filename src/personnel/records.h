#pragma once

// What the record checks of the personnel subsystem answer.

#include "common/util.h"

#include <QString>

namespace pdks {

// A refused record: the message to show and the field (by its column name)
// that gets the focus.
struct FieldRefusal
{
    UserMessage message;
    QString field;
};

// The refusal of a delete whose record is still in use.
UserMessage inUseMessage(const QString &firstLine);

} // namespace pdks
