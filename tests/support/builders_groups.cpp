#include "builders_groups.h"

#include "common/keys.h"
#include "platform/database.h"

namespace pdks::test {

qint64 addShiftRow(Database &db, const QString &name, int start, int end, bool deleted)
{
    const qint64 code = newKey(db, QStringLiteral("VARDIYAT"));
    db.execute(QStringLiteral("INSERT INTO VARDIYAT (DOSYANO,VARDIYAADI,BASLAMA,BITIS,SILINDIMI) "
                              "VALUES (?,?,?,?,?)"),
               {code, name, start, end, deleted ? QVariant(QStringLiteral("1")) : QVariant()});
    return code;
}

void addPersonInGroup(Database &db, qint64 group, bool deleted)
{
    const qint64 key = newKey(db, QStringLiteral("PERSONELT"));
    db.execute(QStringLiteral("INSERT INTO PERSONELT (DOSYANO,ADSOYAD,GRUP,SILINDIMI) "
                              "VALUES (?,?,?,?)"),
               {key, QStringLiteral("Kişi %1").arg(key), group,
                deleted ? QVariant(QStringLiteral("1")) : QVariant()});
}

WeekPattern weekOf(Database &db, const std::array<qint64, 7> &codes)
{
    WeekPattern w;
    for (int d = 0; d < 7; ++d) {
        const QString name =
            db.scalar(QStringLiteral("SELECT VARDIYAADI FROM VARDIYAT WHERE DOSYANO=?"), {codes[d]})
                .toString();
        w[d] = {codes[d], codes[d] ? shiftItemText(name, codes[d]) : QString()};
    }
    return w;
}

} // namespace pdks::test
