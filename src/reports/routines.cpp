#include "reports/routines.h"

#include "reports/giriscikis.h"
#include "reports/headcounts.h"
#include "reports/leavebook.h"
#include "reports/overtimetotals.h"
#include "reports/periodtotals.h"
#include "reports/reportrun.h"
#include "reports/timesheet.h"

namespace pdks {

// One row per report: its title (as in the title table) and its routine.
void registerAttendanceRoutines()
{
    RoutineRegistry::instance().add({
        {"Giriş Çıkış Raporu", makeRoutine<GIRISCIKISRAPORU>},
        // Timesheets, totals, head counts and the leave book.
        {"Puantaj Raporu", makeRoutine<PUANTAJRAPORU>},
        {"Puantaj Raporu (Detaylı)", makeRoutine<DETAYLIPUANTAJRAPORU>},
        {"Toplam Raporu", makeRoutine<TOPLAMRAPORU>},
        {"Toplam Raporu (Detaylı)", makeRoutine<DETAYLITOPLAMRAPORU>},
        {"Fazla Mesai Toplam Raporu", makeRoutine<FAZLAMESAITOPLAMRAPORU>},
        {"Mevcut Raporu", makeRoutine<MEVCUTRAPORU>},
        {"Vardiya Bazında Mevcut Raporu", makeRoutine<VARDIYABAZINDAMEVCUTRAPORU>},
        {"Yıllık İzin Defteri", makeRoutine<YILLIKIZINDEFTERIRAPORU>},
    });
}

} // namespace pdks
