#pragma once

// The clock of the "Promag TR-510" terminals: read from a single terminal,
// set on every terminal of the range.

#include "terminals/tr510link.h"

#include <QDateTime>
#include <optional>

namespace pdks::Tr510Clock {

struct Opening
{
    bool several = false;           // the range holds more than one terminal
    std::optional<QDateTime> clock; // a single terminal's clock, when it answered
};

// The window's opening: reads the clock of a single terminal.
Opening readAtOpening(const DialogueHooks &hooks);
// Sets the clock of every terminal of the range to what `when` gives at that
// terminal's turn (seconds are sent as 00). True when every terminal was
// reached (the window closes); false after a failure (message told).
bool send(const DialogueHooks &hooks, const std::function<QDateTime()> &when);
// The time typed in the "HH:MM" box; none, with the message, when it is
// incomplete or no time of day.
std::optional<QTime> typedTime(const QString &text, UserMessage *refusal);
UserMessage badClockMessage();

} // namespace pdks::Tr510Clock
