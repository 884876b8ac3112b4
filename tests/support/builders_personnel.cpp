/*
 * Builds personnel fixtures and counts what tests check afterwards. Persons, departments, punches
 * and excuse rows are written by direct SQL. The second addPerson overload instead goes through
 * savePerson and turns a refusal into a thrown UserError. punchCount and liveExcuses read the
 * HAREKETT and MCISLEMT tables back.
 */
#include "builders_personnel.h"

#include "common/keys.h"
#include "common/tables.h"

#include <QDateTime>

namespace pdks::test {

qint64 addPerson(Database &db, const PersonRow &p)
{
    // newKey picks the key for PERSONELT. For DEPARTMANT the key column DEPARTMANNO is named
    // explicitly.
    const qint64 key = newKey(db, QStringLiteral("PERSONELT"));
    // A zero card and an empty leave date are stored as Null. A deleted person is stored as the
    // text '1'.
    db.execute(QStringLiteral("INSERT INTO PERSONELT(DOSYANO,ADSOYAD,SICILNO,KARTNO,"
                              "ISTENCIKISTARIHI,SILINDIMI,DEPARTMAN) VALUES(?,?,?,?,?,?,?)"),
               {key, p.adSoyad, p.sicilNo, p.kartNo ? QVariant(p.kartNo) : QVariant(),
                p.istenCikis.isEmpty() ? QVariant() : QVariant(p.istenCikis),
                p.deleted ? QVariant(QStringLiteral("1")) : QVariant(), p.departman});
    return key;
}

qint64 addDepartment(Database &db, const QString &name, bool deleted)
{
    const qint64 key = newKey(db, QStringLiteral("DEPARTMANT"), QStringLiteral("DEPARTMANNO"));
    db.execute(QStringLiteral("INSERT INTO DEPARTMANT(DEPARTMANNO,DEPARTMANADI,SILINDIMI) "
                              "VALUES(?,?,?)"),
               {key, name, deleted ? QVariant(QStringLiteral("1")) : QVariant()});
    return key;
}

PersonEntry personEntry(const QString &name, qint64 card, qint64 group)
{
    PersonEntry e;
    e.person.adSoyad = name;
    e.person.kartNo = card;
    e.person.grup = group;
    // The group is set and marked as chosen on the entry.
    e.groupChosen = true;
    return e;
}

qint64 addPerson(Database &db, const QString &name, qint64 card, const QString &leaveDate)
{
    PersonEntry e = personEntry(name, card);
    // The leave date is set only when one is given. Otherwise the entry keeps the default from
    // personEntry.
    if (!leaveDate.isEmpty())
        e.leaveDate = leaveDate;
    const PersonSaveResult r = savePerson(db, e, true, 0, SaveButton::Uygula);
    if (r.refusal) // a fixture that cannot be built stops the test loudly
        throw UserError(r.refusal->message);
    return r.dosyaNo;
}

void addPunches(Database &db, qint64 card, int count, int deleted)
{
    // All count rows are written in one transaction, committed only after the loop.
    Transaction t(db);
    const QDateTime start(QDate(2026, 3, 1), QTime(8, 0));
    for (int i = 0; i < count; ++i) {
        // Punch i falls i minutes after 08:00, so i = 2 is 08:02. TARIH comes from the computed
        // moment, so the date stays consistent even when the minutes pass midnight.
        const QDateTime m = start.addSecs(60 * i);
        // Each row's key is one past HAREKETT's current largest DOSYANO.
        db.execute(
            QStringLiteral("INSERT INTO HAREKETT (DOSYANO,TARIH,SAAT,KART,SILINDIMI) "
                           "VALUES ((SELECT COALESCE(MAX(DOSYANO),0)+1 FROM HAREKETT),?,?,?,?)"),
            {m.date().toString(Qt::ISODate), m.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
             double(card), i < deleted ? QVariant(DELETED_MARK) : QVariant()});
    }
    t.commit();
}

int punchCount(Database &db, const QVariant &card, bool deleted)
{
    // A Null card needs IS NULL, because KART = Null is never true in SQL.
    const QString cardTest =
        card.isNull() ? QStringLiteral("KART IS NULL") : QStringLiteral("KART=?");
    // Deleted means SILINDIMI equal to '1'. Live uses the shared LIVE condition.
    const QString mark = deleted ? QStringLiteral("SILINDIMI='1'") : LIVE;
    return db
        .scalar(QStringLiteral("SELECT count(*) FROM HAREKETT WHERE %1 AND %2").arg(cardTest, mark),
                card.isNull() ? QVariantList{} : QVariantList{card})
        .toInt();
}

void addExcuses(Database &db, qint64 person, int count)
{
    // The table gets every column an excuse row can have, though the insert below fills only a
    // few.
    db.execute(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS MCISLEMT (DOSYANO INTEGER, PERSONELDOSYANO INTEGER, MCKODU "
        "INTEGER, "
        "MCADI TEXT, BASLAMATARIHI TEXT, BASLAMASAAT INTEGER, BITISTARIHI TEXT, BITISSAAT INTEGER, "
        "SILINDIMI TEXT)"));
    // Each row takes the next DOSYANO, excuse code 1, and 1 March 2026 as both start and end date.
    // The times and SILINDIMI are left Null.
    for (int i = 0; i < count; ++i)
        db.execute(
            QStringLiteral("INSERT INTO MCISLEMT (DOSYANO,PERSONELDOSYANO,MCKODU,BASLAMATARIHI,"
                           "BITISTARIHI) VALUES ((SELECT COALESCE(MAX(DOSYANO),0)+1 FROM "
                           "MCISLEMT),?,1,'2026-03-01','2026-03-01')"),
            {person});
}

int liveExcuses(Database &db, qint64 person)
{
    // Only rows that pass the LIVE condition are counted.
    return db
        .scalar(QStringLiteral("SELECT count(*) FROM MCISLEMT WHERE PERSONELDOSYANO=? AND %1")
                    .arg(LIVE),
                {person})
        .toInt();
}

} // namespace pdks::test
