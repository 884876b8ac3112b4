#include "app/wiring.h"

#include <QtGlobal>

namespace pdks {

void wireShiftWindows(anaform &w)
{
    Q_UNUSED(w);
}

} // namespace pdks
