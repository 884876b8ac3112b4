#include "payroll/personrange.h"

#include "common/tables.h"

#include <QSqlQuery>

namespace pdks {

std::optional<RangeRefusal> checkRanges(const PersonCriteria &c)
{
    if (c.sicilBitis < c.sicilBaslama)
        return RangeRefusal{
            RangeField::Sicil,
            {QStringLiteral("Başlangıç sicil numarası bitiş sicil numarasından büyük olamaz."),
             QStringLiteral("Sicili kontrol ediniz..."), UserMessage::Critical}};
    if (c.kartnoBitis < c.kartnoBaslama)
        return RangeRefusal{
            RangeField::Kartno,
            {QStringLiteral("Başlangıç kart numarası bitiş kart numarasından büyük olamaz."),
             QStringLiteral("Kart numarasını kontrol ediniz..."), UserMessage::Critical}};
    return std::nullopt;
}

QList<AdvancePerson> selectPersons(Database &db, const PersonCriteria &c)
{
    QString where;
    QVariantList binds;
    if (c.sicilBitis != 0 && c.sicilBaslama <= c.sicilBitis) {
        where = QStringLiteral("SICILNO BETWEEN ? AND ?");
        binds = {c.sicilBaslama, c.sicilBitis};
    } else if (c.departman != 0) {
        where = QStringLiteral("DEPARTMAN=?");
        binds = {c.departman};
    } else if (c.grup != 0) {
        where = QStringLiteral("GRUP=?");
        binds = {c.grup};
    } else if (c.kartnoBitis != 0 && c.kartnoBaslama <= c.kartnoBitis) {
        where = QStringLiteral("KARTNO BETWEEN ? AND ?");
        binds = {c.kartnoBaslama, c.kartnoBitis};
    }
    QString sql = QStringLiteral("SELECT DOSYANO, MAAS FROM PERSONELT WHERE ") + LIVE;
    if (!where.isEmpty())
        sql += QStringLiteral(" AND ") + where;
    sql += QStringLiteral(" ORDER BY rowid");
    QSqlQuery q = db.exec(sql, binds);
    QList<AdvancePerson> persons;
    while (q.next())
        persons.append({q.value(0).toLongLong(), q.value(1)});
    return persons;
}

} // namespace pdks
