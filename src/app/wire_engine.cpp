#include "app/wiring.h"

#include <QtGlobal>

namespace pdks {

void wireEngineWindows(anaform &w)
{
    Q_UNUSED(w);
}

} // namespace pdks
