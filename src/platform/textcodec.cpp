/*
 * Converts between QString and Windows-1254 bytes, falling back to Latin-1 when no such codec is
 * available, reads whole files, and splits text or bytes into lines through one shared scanner
 * that ends a line at CR, LF or CRLF.
 */
#include "platform/textcodec.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace pdks {

QString fromCp1254(const QByteArray &bytes)
{
    QStringDecoder dec("windows-1254");
    if (!dec.isValid())
        return QString::fromLatin1(bytes);
    return dec.decode(bytes);
}

QByteArray toCp1254(const QString &text)
{
    QStringEncoder enc("windows-1254");
    if (!enc.isValid())
        return text.toLatin1();
    QByteArray out;
    // Each QChar yields exactly one byte, so the reserve is the final size.
    out.reserve(text.size());
    // Encode one character at a time so an unmappable one becomes '?', not a control code.
    for (QChar c : text) {
        QByteArray b = enc.encode(QStringView(&c, 1));
        // A character outside the basic plane arrives as two halves, and each half gives a '?'
        // here.
        if (enc.hasError() || b.size() != 1) {
            enc.resetState();
            out.append('?');
        } else {
            out.append(b);
        }
    }
    return out;
}

std::optional<QByteArray> readFileBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt; // a read stopped half way is no content
    return bytes;
}

namespace {

// Calls line(start, length) for each line of text[0, size).
template <typename Ch, typename F> void forEachLine(const Ch *text, qsizetype size, F line)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i] != Ch('\r') && text[i] != Ch('\n'))
            continue;
        // A CRLF ends one line, not two, and a lone CR or LF each ends one: "a\r\n\nb" gives "a",
        // "", "b".
        line(start, i - start);
        if (text[i] == Ch('\r') && i + 1 < size && text[i + 1] == Ch('\n'))
            ++i;
        start = i + 1;
    }
    // A final terminator adds no empty line: "a\n" gives just "a", and empty text gives none.
    if (start < size)
        line(start, size - start);
}

} // namespace

std::vector<QByteArrayView> byteLines(QByteArrayView bytes)
{
    std::vector<QByteArrayView> out;
    out.reserve(size_t(bytes.size() / 24 + 1));
    forEachLine(bytes.data(), bytes.size(),
                [&](qsizetype a, qsizetype n) { out.push_back(bytes.sliced(a, n)); });
    return out;
}

QStringList textLines(QStringView text)
{
    QStringList out;
    forEachLine(text.data(), text.size(),
                [&](qsizetype a, qsizetype n) { out << text.sliced(a, n).toString(); });
    return out;
}

QString firstLine(QStringView text)
{
    QString out;
    bool first = true;
    forEachLine(text.data(), text.size(), [&](qsizetype a, qsizetype n) {
        if (first)
            out = text.sliced(a, n).toString();
        first = false;
    });
    return out;
}

} // namespace pdks
