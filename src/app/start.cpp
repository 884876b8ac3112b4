#include "app/start.h"

#include "app/wiring.h"
#include "common/dbfiles.h"
#include "common/paths.h"
#include "common/tables.h"
#include "common/ui/widgets.h"
#include "frame/startup.h"
#include "frame/ui/anaform.h"
#include "frame/ui/frmGiris.h"

#include <QDir>

namespace pdks {

bool startProgram()
{
    QDir().mkpath(dataDir());
    try {
        createMissingDatabases();
        // Nothing works without the main database: say so now, not half-way.
        openDb(PDKS_MDB);
    } catch (const DbError &e) {
        showMessage(nullptr, mainDatabaseMessage(e));
        return false;
    }
    anaform::setLoadHook([](anaform &w) { wireAllWindows(w); });
    auto *login = new frmGiris;
    login->Form_Load();
    return true;
}

} // namespace pdks
