/*
 * Reads and writes the opening options, which live in the first row of AYARLART in PDKS.MDB, and
 * pairs them with the login switch of the system database for the settings window. A missing row
 * leaves the struct's defaults in place. Writing inserts a row when the table is empty and
 * otherwise updates the row with the smallest rowid, which is the row that reading takes first.
 */
#include "frame/openingoptions.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "frame/users.h"

namespace pdks {

OpeningOptions readOpeningOptions(Database &db)
{
    OpeningOptions o;
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT PROGRAMACILIRKENOTOMATIKHESAPLA,ARKAPLANRESMIYUKLENSIN FROM "
                               "AYARLART ORDER BY rowid"));
    if (nextRow(q)) {
        o.PROGRAMACILIRKENOTOMATIKHESAPLA = int(readNumber(q.value(0).toString()));
        o.ARKAPLANRESMIYUKLENSIN = int(readNumber(q.value(1).toString()));
    }
    return o;
}

void writeOpeningOptions(Database &db, const OpeningOptions &o)
{
    const QVariantList v{o.PROGRAMACILIRKENOTOMATIKHESAPLA, o.ARKAPLANRESMIYUKLENSIN};
    // Counting first decides between insert and update, so a table that already has a row never
    // receives another one from here.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM AYARLART")).toInt() == 0)
        db.execute(QStringLiteral("INSERT INTO AYARLART (PROGRAMACILIRKENOTOMATIKHESAPLA,"
                                  "ARKAPLANRESMIYUKLENSIN) VALUES (?,?)"),
                   v);
    else
        db.execute(QStringLiteral("UPDATE AYARLART SET PROGRAMACILIRKENOTOMATIKHESAPLA=?,"
                                  "ARKAPLANRESMIYUKLENSIN=? WHERE rowid=(SELECT min(rowid) FROM "
                                  "AYARLART)"),
                   v);
}

OpeningSettings readOpeningSettings()
{
    OpeningSettings s;
    {
        Database sys = openSystemDb();
        s.loginAsked = loginAsked(sys);
    }
    Database db = openDb(PDKS_MDB);
    s.options = readOpeningOptions(db);
    return s;
}

void writeOpeningSettings(std::optional<bool> askLogin, const OpeningOptions &o)
{
    // With no value given, the login switch is left as it is and only the options are written.
    if (askLogin) {
        Database sys = openSystemDb();
        setLoginAsked(sys, *askLogin);
    }
    Database db = openDb(PDKS_MDB);
    writeOpeningOptions(db, o);
}

} // namespace pdks
