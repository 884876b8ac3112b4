#include "frame/persons.h"

#include "common/tables.h"

namespace pdks {

QStringList personFilterNames()
{
    return {QStringLiteral("Çalışan Personeller"), QStringLiteral("İşten Çıkan Personeller"),
            QStringLiteral("Çalışan ve İşten Çıkan Personeller")};
}

qint64 personCard(Database &db, qint64 dosyaNo)
{
    return db.scalar(QStringLiteral("SELECT KARTNO FROM PERSONELT WHERE DOSYANO=?"), {dosyaNo})
        .toLongLong();
}

} // namespace pdks
