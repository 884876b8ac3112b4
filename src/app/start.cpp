#include "app/start.h"

#include "app/wiring.h"
#include "common/dbfiles.h"
#include "common/paths.h"
#include "common/tables.h"
#include "common/ui/widgets.h"
#include "frame/startup.h"
#include "frame/ui/anaform.h"
#include "frame/ui/frmGiris.h"
#include "frame/users.h"

#include <QDir>
#include <QFileInfo>

namespace pdks {

bool startProgram()
{
    QDir().mkpath(dataDir());
    // Before anything reads or writes the folder: one program per folder, and
    // no damaged database is opened for writing.
    if (const auto refusal = lockDataFolder()) {
        showMessage(nullptr, *refusal);
        return false;
    }
    if (const auto damaged = checkDatabases()) {
        showMessage(nullptr, *damaged);
        return false;
    }
    try {
        createMissingDatabases();
        // Nothing works without the main database: say so now, not half-way.
        openDb(PDKS_MDB);
    } catch (const DbError &e) {
        showMessage(nullptr, mainDatabaseMessage(e));
        return false;
    }
    // A user database left without users (a first start cut short) gets its
    // administrator back; a missing one is made by the login road. A failure
    // here is said by that road.
    if (QFileInfo::exists(dataPath(SISTEM_MDB))) {
        try {
            KULLANICIVERITABANINIBASTANYAP();
        } catch (const DbError &) {
        }
    }
    anaform::setLoadHook([](anaform &w) { wireAllWindows(w); });
    auto *login = new frmGiris;
    login->Form_Load();
    return true;
}

} // namespace pdks
