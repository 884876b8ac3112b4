#pragma once

#include "platform/database.h"

namespace pdks {

// Opens a database of the data folder by its file name and adds any table or
// field of the schema that it lacks. DbError 3024 when the file does not exist.
Database openDb(const QString &fileName);
// The same, creating the file with its tables when it is missing.
Database openOrCreateDb(const QString &fileName);
// A fresh data folder gets the databases the program works on; SISTEM.MDB and
// KISISELTAKVIM.MDB are left to the code that creates them with their rows.
// When one cannot be made (DbError), `making` names it.
void createMissingDatabases(QString *making = nullptr);

} // namespace pdks
