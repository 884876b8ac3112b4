#include "common/dbfiles.h"

#include "common/paths.h"
#include "common/schema.h"
#include "common/tables.h"

#include <QFileInfo>

namespace pdks {

namespace {
// Tables, fields and first rows in one transaction: a file is either as it
// was or complete, whenever the program stops.
Database completed(Database db, const QString &fileName)
{
    // An older file is upgraded first, each upgrade in its own transaction.
    Schema::instance().runUpgrades(db, fileName);
    Transaction t(db);
    db.ensureTables(Schema::instance().tables(fileName));
    Schema::instance().addMissingRows(db, fileName);
    t.commit();
    return db;
}
} // namespace

Database openDb(const QString &fileName)
{
    return completed(Database::open(dataPath(fileName)), fileName);
}

Database openOrCreateDb(const QString &fileName)
{
    return completed(Database::create(dataPath(fileName), {}), fileName);
}

void createMissingDatabases(QString *making)
{
    for (const QString &f : {PDKS_MDB, GECICI_MDB, RAPOR_MDB, YILLIKIZIN_MDB}) {
        if (QFileInfo::exists(dataPath(f)))
            continue;
        if (making)
            *making = f;
        openOrCreateDb(f);
    }
}

} // namespace pdks
