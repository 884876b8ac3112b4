#pragma once

// Whole numbers written in a base from 2 to 91 and read back, with the
// terminals' 91-character digit alphabet. The callers use base 16.

#include "common/util.h"

#include <QString>

namespace pdks::HEX2DEC {

// The digits: 0-9, A-Z, 29 signs (the minus twice), a-z.
extern const QString ALPHABET;
inline const QString REFUSED_TEXT =
    QStringLiteral("Can not convert to this format. No more characters!");

// The digits of the value (held in single precision, rounded half to even)
// in the base, without leading zeros; 0 gives "0", a negative value "".
// A base outside 2..91 gives "" and, when asked for, the refusal message.
QString TABANACEVIR(double value, int base, UserMessage *refused = nullptr);
// The value of the text read as digits in the base, most significant first.
// A character's value is its first place in the alphabet, -1 when it has
// none; digits are not checked against the base. An empty text gives 0; a
// base outside 2..91 gives 0 and, when asked for, the refusal message.
double ONLUGACEVIR(const QString &text, int base, UserMessage *refused = nullptr);

} // namespace pdks::HEX2DEC
