#include "reports/routines.h"

#include "reports/giriscikis.h"
#include "reports/reportrun.h"

namespace pdks {

// One row per report: its title (as in the title table) and its routine.
void registerAttendanceRoutines()
{
    RoutineRegistry::instance().add({
        {"Giriş Çıkış Raporu", makeRoutine<GIRISCIKISRAPORU>},
    });
}

} // namespace pdks
