/*
 * Ties each transfer title to the routine that runs it, and gathers the names of the files the
 * transfers write. registerTransferRoutines adds the seven transfers to the routine registry.
 * transferWrittenNames combines the fixed file names with the patterns for month-named files.
 */
#include "transfers/routines.h"

#include "platform/fileio.h"
#include "reports/reportrun.h"
#include "transfers/eta6.h"
#include "transfers/link.h"
#include "transfers/linkgunes.h"
#include "transfers/promaks.h"
#include "transfers/sentez.h"
#include "transfers/tiger.h"

namespace pdks {

// One row per transfer: its title (as in the title table) and its routine.
void registerTransferRoutines()
{
    // The titles must match the title table, since that is how a transfer finds its routine.
    RoutineRegistry::instance().add({
        {"Logo Tiger Aktarım", makeRoutine<TIGERAKTARIM>},
        {"Link Aktarım", makeRoutine<LINKAKTARIM>},
        {"Sentez Puantaj Aktarımı", makeRoutine<SENTEZAKTARIM>},
        {"Promaks Bordro", makeRoutine<PROMAKSAKTARIM>},
        {"Promaks Sakmen", makeRoutine<PROMAKSSAKMENAKTARIM>},
        {"ETA6 Puantaj Aktarımı", makeRoutine<ETA6AKTARIM>},
        {"Link Güneş Sistemi", makeRoutine<LINKGUNESAKTARIM>},
    });
}

QStringList transferWrittenNames()
{
    // The fixed names go through exactNames, while the Tiger, ETA6 and Sentez name patterns are
    // added as they stand.
    return exactNames(QStringList{TIGER_INI, PROMAKS_SETTINGS_FILE, PROMAKS_FILE} + LINK_FILES) +
           QStringList{TIGER_FILE_NAMES, ETA6_FILE_NAMES, SENTEZ_FILE_NAMES};
}

} // namespace pdks
