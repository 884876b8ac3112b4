#pragma once

#include "common/util.h"

#include <functional>

namespace pdks {

// Where a start-up routine's messages go; the window layer shows them in
// message boxes. An empty sink keeps them quiet.
using MessageSink = std::function<void(const UserMessage &)>;

} // namespace pdks
