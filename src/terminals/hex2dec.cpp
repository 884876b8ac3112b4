#include "terminals/hex2dec.h"

#include <cmath>

namespace pdks::HEX2DEC {

const QString ALPHABET = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                        "@!#$%&()=[]{}_-^~\\|/?,;.:*-+\""
                                        "abcdefghijklmnopqrstuvwxyz");

namespace {

// Bases 0 and 1 would never end the digit loop; they are refused like the
// bases the alphabet is too short for.
bool baseRefused(int base, UserMessage *refused)
{
    if (base >= 2 && base <= ALPHABET.size())
        return false;
    if (refused)
        *refused = UserMessage{REFUSED_TEXT, QString(), UserMessage::Critical};
    return true;
}

} // namespace

QString TABANACEVIR(double value, int base, UserMessage *refused)
{
    if (baseRefused(base, refused))
        return QString();
    const float single = float(value);
    double v = std::nearbyint(double(single)); // halves to the even neighbour
    if (!std::isfinite(v) || v < 0)
        return QString();
    v = std::fabs(v); // -0.4 rounds to -0
    QString out;
    do {
        const int digit = int(std::fmod(v, base));
        out.prepend(ALPHABET.at(digit));
        v = std::floor(v / base);
    } while (v > 0);
    return out;
}

double ONLUGACEVIR(const QString &text, int base, UserMessage *refused)
{
    if (baseRefused(base, refused))
        return 0;
    double sum = 0;
    for (QChar c : text)
        sum = sum * base + ALPHABET.indexOf(c);
    return sum;
}

} // namespace pdks::HEX2DEC
