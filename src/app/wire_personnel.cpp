#include "app/wiring.h"

#include <QtGlobal>

namespace pdks {

void wirePersonnelWindows(anaform &w)
{
    Q_UNUSED(w);
}

} // namespace pdks
