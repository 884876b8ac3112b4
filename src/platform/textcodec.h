#pragma once

// Windows-1254 text files: one byte per character, so columns are byte positions.

#include "platform/fileio.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace pdks {

QString fromCp1254(const QByteArray &bytes);
// Characters the code page cannot hold come out as '?'.
QByteArray toCp1254(const QString &text);

std::optional<QByteArray> readFileBytes(const QString &path);

} // namespace pdks
