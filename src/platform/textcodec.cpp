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
    out.reserve(text.size());
    // Encode one character at a time so an unmappable one becomes '?', not a control code.
    for (QChar c : text) {
        QByteArray b = enc.encode(QStringView(&c, 1));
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

} // namespace pdks
