/*
 * Reversibly scrambles text with a key. Both are turned into CP1254 bytes. Each text byte is
 * shifted up (SIFRELE) or down (SIFRECOZ) by a cycling key byte, staying within 1..255, and the
 * bytes are decoded back. The overloads without a key use Settings::scramblerKey().
 */
#include "common/verisifrele.h"

#include "common/settings.h"
#include "platform/textcodec.h"

namespace VERISIFRELE {

namespace {

QString scramble(const QString &text, const QString &key, bool forward)
{
    const QByteArray in = pdks::toCp1254(text);
    const QByteArray k = pdks::toCp1254(key);
    QByteArray out;
    out.reserve(in.size());
    int p = 1;
    for (char ch : in) {
        // p cycles from 1 to k.size()-1, then restarts at 1, so the key "abc" uses the bytes a, b,
        // a, b.
        if (p >= k.size())
            p = 1;
        const int a = static_cast<unsigned char>(ch);
        const int kc = k.size() >= p ? static_cast<unsigned char>(k.at(p - 1)) : 0;
        int c;
        if (forward) {
            c = a + kc;
            // Wraps by 255: 200+100 = 300 becomes 45, and decoding 45-100 = -55 adds 255, giving
            // 200 back.
            if (c > 255)
                c -= 255;
        } else {
            c = a - kc;
            if (c <= 0)
                c += 255;
        }
        out.append(static_cast<char>(c));
        ++p;
    }
    return pdks::fromCp1254(out);
}

} // namespace

QString SIFRELE(const QString &text, const QString &key)
{
    return scramble(text, key, true);
}

QString SIFRECOZ(const QString &text, const QString &key)
{
    return scramble(text, key, false);
}

QString SIFRELE(const QString &text)
{
    return SIFRELE(text, pdks::Settings::scramblerKey());
}

QString SIFRECOZ(const QString &text)
{
    return SIFRECOZ(text, pdks::Settings::scramblerKey());
}

} // namespace VERISIFRELE
