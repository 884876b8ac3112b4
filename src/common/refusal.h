#pragma once

// A refused input, as every check answers it: the message to show and the
// control that gets the focus, named by the check's own Field (an enum of the
// form's controls, or a column name). The window maps the field to its control.
// A check answers std::optional<Refusal<Field>>: nothing when the work may go
// on. Exceptions are kept for failures (storage, files, lines), not refusals.

#include "common/util.h"

#include <optional>

namespace pdks {

// The field of a refusal that names no control.
struct NoField
{
    bool operator==(const NoField &) const = default;
};

template <typename Field = NoField> struct Refusal
{
    UserMessage message;
    Field field{};
    int tab = -1; // the tab page holding the control; -1 where that is left to the window
};

// What work that checks its input as it goes answers: the refusal, when it
// was refused and nothing was written, or else its result.
template <typename T, typename Field = NoField> struct Checked
{
    std::optional<Refusal<Field>> refusal;
    T value{};
};

// The outcome of a run refused by a check: its message, and the field the focus goes to.
template <class Outcome, typename Field> Outcome refusedOutcome(const Refusal<Field> &refusal)
{
    Outcome o;
    o.kind = Outcome::Refused;
    o.message = refusal.message;
    o.field = refusal.field;
    return o;
}

} // namespace pdks
