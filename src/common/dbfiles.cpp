#include "common/dbfiles.h"

#include "common/paths.h"
#include "common/schema.h"
#include "common/tables.h"

#include <QFileInfo>

namespace pdks {

Database openDb(const QString &fileName)
{
    Database db = Database::open(dataPath(fileName));
    Schema::instance().runUpgrades(db, fileName);
    db.ensureTables(Schema::instance().tables(fileName));
    Schema::instance().addMissingRows(db, fileName);
    return db;
}

Database openOrCreateDb(const QString &fileName)
{
    if (QFileInfo::exists(dataPath(fileName)))
        return openDb(fileName); // an older file is upgraded first
    Database db = Database::create(dataPath(fileName), Schema::instance().tables(fileName));
    Schema::instance().addMissingRows(db, fileName);
    return db;
}

void createMissingDatabases()
{
    for (const QString &f : {PDKS_MDB, GECICI_MDB, RAPOR_MDB, YILLIKIZIN_MDB}) {
        if (!QFileInfo::exists(dataPath(f)))
            openOrCreateDb(f);
    }
}

} // namespace pdks
