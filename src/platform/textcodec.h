#pragma once

// Windows-1254 text files: one byte per character, so columns are byte positions.

#include "platform/fileio.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace pdks {

QString fromCp1254(const QByteArray &bytes);
// Characters the code page cannot hold come out as '?'.
QByteArray toCp1254(const QString &text);

std::optional<QByteArray> readFileBytes(const QString &path);

// The lines of a text, without their ends. A line ends at CR LF, LF or CR
// alone, whichever program wrote the file; the last line needs no end, and
// an end at the very end of the text starts no further line.
std::vector<QByteArrayView> byteLines(QByteArrayView bytes);
QStringList textLines(QStringView text);
// The first line of a text (empty when it has none).
QString firstLine(QStringView text);

} // namespace pdks
