#include "builders_personnel.h"

#include "common/keys.h"

#include <QtTest>

namespace pdks::test {

void typeText(QWidget *w, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

qint64 addPerson(Database &db, const PersonRow &p)
{
    const qint64 key = newKey(db, QStringLiteral("PERSONELT"));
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

} // namespace pdks::test
