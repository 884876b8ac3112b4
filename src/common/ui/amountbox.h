#pragma once

// The key filter of the plain boxes that take money amounts. Only digits,
// Backspace, "," and "." are taken. A typed "," or "." never goes in as
// typed: when the text holds no "." yet, a "." is appended. Once the text
// ends in "." and two more characters only Backspace is taken. Before an
// accepted key acts the caret moves to the end of the text, so digits are
// always appended and Backspace removes the last character. Other keys
// (Enter, arrows, function keys) pass on to whoever handles them.

class QLineEdit;

namespace pdks {

// Puts the filter (and the shared amount validator, for pasted text) on the box.
void installAmountFilter(QLineEdit *box);

} // namespace pdks
