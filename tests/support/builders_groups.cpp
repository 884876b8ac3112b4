/*
 * Adds shift and person rows with the next free keys and builds a week of shift codes with their
 * display texts.
 */
#include "builders_groups.h"

#include "builders_engine.h"
#include "common/keys.h"
#include "platform/database.h"

namespace pdks::test {

qint64 addShiftRow(Database &db, const QString &name, int start, int end, bool deleted)
{
    Shift s;
    s.DOSYANO = newKey(db, QStringLiteral("VARDIYAT"));
    s.VARDIYAADI = name;
    s.BASLAMA = start;
    s.BITIS = end;
    s.SILINDIMI = deleted;
    insertShift(db, s);
    return s.DOSYANO;
}

void addPersonInGroup(Database &db, qint64 group, bool deleted)
{
    PersonSpec p;
    p.dosyaNo = newKey(db, QStringLiteral("PERSONELT"));
    // The card number follows the key, so key 3 gets card 1003.
    p.kartNo = 1000 + p.dosyaNo;
    p.grup = group;
    p.deleted = deleted;
    insertPerson(db, p);
}

WeekPattern weekOf(Database &db, const std::array<qint64, 7> &codes)
{
    WeekPattern w;
    for (int d = 0; d < 7; ++d) {
        const QString name =
            db.scalar(QStringLiteral("SELECT VARDIYAADI FROM VARDIYAT WHERE DOSYANO=?"), {codes[d]})
                .toString();
        // A code of 0 means no shift that day and gets an empty text; other codes take the name
        // read from VARDIYAT.
        w[d] = {codes[d], codes[d] ? shiftItemText(name, codes[d]) : QString()};
    }
    return w;
}

} // namespace pdks::test
