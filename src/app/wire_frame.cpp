#include "app/wiring.h"

#include <QtGlobal>

namespace pdks {

void wireFrameWindows(anaform &w)
{
    Q_UNUSED(w);
}

} // namespace pdks
