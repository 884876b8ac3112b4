#pragma once

// The messages for the database failures any handler can meet.

#include "common/util.h"
#include "platform/database.h"

#include <optional>

namespace pdks {

// In use by another program, read-only, disk full, disk error, damaged, no
// access: a Turkish message naming the file. nullopt for any other error,
// which keeps its handler's own message.
std::optional<UserMessage> commonDbFailure(const DbError &e);
// That message, or the handler's own.
UserMessage dbFailureMessage(const DbError &e, const UserMessage &otherwise);

} // namespace pdks
