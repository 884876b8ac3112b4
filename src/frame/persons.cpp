/*
 * Gives the captions of the person filter and looks up a person's card number by DOSYANO in
 * PERSONELT; the one-argument form opens PDKS.MDB itself.
 */
#include "frame/persons.h"

#include "common/dbfiles.h"
#include "common/tables.h"

namespace pdks {

QStringList personFilterNames()
{
    return {QStringLiteral("Çalışan Personeller"), QStringLiteral("İşten Çıkan Personeller"),
            QStringLiteral("Çalışan ve İşten Çıkan Personeller")};
}

qint64 personCard(Database &db, qint64 dosyaNo)
{
    // The lookup does not filter on live rows, and a missing row or a null KARTNO gives 0 through
    // toLongLong.
    return db.scalar(QStringLiteral("SELECT KARTNO FROM PERSONELT WHERE DOSYANO=?"), {dosyaNo})
        .toLongLong();
}

qint64 personCard(qint64 dosyaNo)
{
    Database db = openDb(PDKS_MDB);
    return personCard(db, dosyaNo);
}

} // namespace pdks
