/*
 * Fills the routine registry with the attendance reports, so that each title in the title table
 * that has a routine here can be run. Each entry pairs the title text with a factory that makes a
 * fresh routine object per run. The payroll reports and transfers are registered elsewhere, into
 * the same registry.
 */
#include "reports/routines.h"

#include "reports/cost.h"
#include "reports/exceptionlists.h"
#include "reports/giriscikis.h"
#include "reports/headcounts.h"
#include "reports/leavebook.h"
#include "reports/overtimetotals.h"
#include "reports/periodtotals.h"
#include "reports/personnellists.h"
#include "reports/reportrun.h"
#include "reports/timesheet.h"
#include "reports/workforce.h"

namespace pdks {

// One row per report: its title (as in the title table) and its routine.
void registerAttendanceRoutines()
{
    // The titles are the registry's keys and must match the title table's text character for
    // character. A title left out here is reported as not built, and a misspelt one leaves its
    // menu entry without a routine. Registering the list once at start is enough, because each run
    // asks the registry for a new routine.
    RoutineRegistry::instance().add({
        {"Giriş Çıkış Raporu", makeRoutine<GIRISCIKISRAPORU>},
        // Personnel lists, daily exception lists, cost, workforce distribution.
        {"Personel Listesi", makeRoutine<PERSONELLISTESIRAPORU>},
        {"Personel Maaş Listesi", makeRoutine<PERSONELMAASLISTESIRAPORU>},
        {"Kan Grubu Listesi", makeRoutine<KANGRUBURAPORU>},
        {"Gelenler Raporu", makeRoutine<GELENLERRAPORU>},
        {"Gelmeyenler Raporu", makeRoutine<GELMEYENLERRAPORU>},
        {"Geç Kalanlar Raporu", makeRoutine<GECKALANLARRAPORU>},
        {"Erken Çıkanlar Raporu", makeRoutine<ERKENCIKANLARRAPORU>},
        {"Fazla Mesai Yapanlar Raporu", makeRoutine<FAZLAMESAIYAPANLARRAPORU>},
        {"Mazeret Raporu", makeRoutine<MAZERETRAPORU>},
        {"Eksik Kart Basanlar Raporu", makeRoutine<EKSIKKARTBASANLARRAPORU>},
        {"Maliyet Raporu", makeRoutine<MALIYETRAPORU>},
        {"Cinsiyete Göre Çalışanların Dağılımı", makeRoutine<CINSIYETEGORECALISANLARRAPORU>},
        {"Yaşlarına Göre Çalışanların Dağılımı", makeRoutine<YASDAGILIMIRAPORU>},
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
