#include "personnel/records.h"

namespace pdks {

UserMessage inUseMessage(const QString &firstLine)
{
    return {firstLine + QStringLiteral("\nBu kaydı silemezsiniz..."),
            QStringLiteral("Bu kaydı silemezsiniz."), UserMessage::Critical};
}

} // namespace pdks
