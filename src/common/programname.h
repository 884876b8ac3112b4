#pragma once

#include <QString>

namespace pdks {

// The program's name: the title of the boxes that have none of their own.
inline const QString PROGRAM_TITLE = QStringLiteral("Z8");

} // namespace pdks
