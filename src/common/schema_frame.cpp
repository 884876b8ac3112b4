/*
 * Describes the start-up tables. SISTEM_MDB gets the users and the opening password setting, and
 * PDKS_MDB gets the opening options. None of these tables has an index.
 */
#include "common/schema.h"
#include "common/tables.h"

namespace pdks {

void addFrameTables(Schema &s)
{
    // Users are soft-deleted through SILINDIMI like other records. SQLKOMUT is an unbounded Memo
    // field.
    s.add(SISTEM_MDB,
          {QStringLiteral("KULLANICIT"),
           {fText(QStringLiteral("KULLANICIADI"), 50), fText(QStringLiteral("SIFRE"), 100),
            fBool(QStringLiteral("MASTER")), fDeleted(), fMemo(QStringLiteral("SQLKOMUT"))},
           {}});
    // A single Integer field. No initial row is registered here, so the table can start empty.
    s.add(SISTEM_MDB, {QStringLiteral("SIFREACILISAYARLARIT"),
                       {fInt(QStringLiteral("PROGRAMACILISINDASIFRESORULSUNMU"))},
                       {},
                       {}});
    // The opening options: one row, written by the opening options window.
    s.add(PDKS_MDB, {QStringLiteral("AYARLART"),
                     {fInt(QStringLiteral("PROGRAMACILIRKENOTOMATIKHESAPLA")),
                      fInt(QStringLiteral("ARKAPLANRESMIYUKLENSIN"))},
                     {},
                     {}});
}

} // namespace pdks
