#include "platform/textcodec.h"

#include <QFile>
#include <QSaveFile>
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
    return f.readAll();
}

bool writeFileAtomic(const QString &path, const QByteArray &bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace pdks
