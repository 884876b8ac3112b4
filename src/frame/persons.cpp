#include "frame/persons.h"

#include "common/tables.h"

namespace pdks {

QStringList personFilterNames()
{
    return {QStringLiteral("Çalışan Personeller"), QStringLiteral("İşten Çıkan Personeller"),
            QStringLiteral("Çalışan ve İşten Çıkan Personeller")};
}

QString personListQuery(PersonFilter filter)
{
    QString where = LIVE;
    switch (filter) {
    case PersonFilter::Working:
        where += QStringLiteral(" AND (ISTENCIKISTARIHI IS NULL OR ISTENCIKISTARIHI = '')");
        break;
    case PersonFilter::Left:
        where += QStringLiteral(" AND (ISTENCIKISTARIHI IS NOT NULL AND ISTENCIKISTARIHI <> '')");
        break;
    case PersonFilter::All:
        break;
    }
    return QStringLiteral("SELECT DOSYANO,ADSOYAD,SILINDIMI FROM PERSONELT WHERE %1 "
                          "ORDER BY ADSOYAD COLLATE TR, DOSYANO")
        .arg(where);
}

QList<KeyedRow> personList(Database &db, PersonFilter filter)
{
    return readKeyedRows(db, personListQuery(filter));
}

qint64 personCard(Database &db, qint64 dosyaNo)
{
    return db.scalar(QStringLiteral("SELECT KARTNO FROM PERSONELT WHERE DOSYANO=?"), {dosyaNo})
        .toLongLong();
}

} // namespace pdks
