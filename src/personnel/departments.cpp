#include "personnel/departments.h"

#include "common/dbfiles.h"
#include "common/tables.h"

#include <QSqlQuery>

namespace pdks::Departments {

QList<KeyedRow> list(Database &db)
{
    return readKeyedRows(db, LIST_SQL);
}

std::optional<Department> read(Database &db, qint64 no)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT DEPARTMANNO,DEPARTMANADI,ACIKLAMA FROM "
                                         "DEPARTMANT WHERE DEPARTMANNO=?"),
                          {no});
    if (!nextRow(q))
        return std::nullopt;
    return Department{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
}

std::optional<Refusal<QString>> check(const Department &d)
{
    // A name of blanks only is a name.
    if (d.adi.isEmpty())
        return Refusal<QString>{{QStringLiteral("Departman adını boş geçemezsiniz."),
                                 QStringLiteral("Uyarı"), UserMessage::Critical},
                                QStringLiteral("DEPARTMANADI")};
    return std::nullopt;
}

qint64 write(Database &db, const Department &d)
{
    if (auto refusal = check(d))
        throw UserError(refusal->message);
    if (d.no != 0) {
        db.execute(QStringLiteral("UPDATE DEPARTMANT SET DEPARTMANADI=?,ACIKLAMA=? "
                                  "WHERE DEPARTMANNO=?"),
                   {d.adi, d.aciklama, d.no});
        return d.no;
    }
    Transaction t(db);
    const qint64 key = newKey(db, QStringLiteral("DEPARTMANT"), QStringLiteral("DEPARTMANNO"));
    db.execute(QStringLiteral("INSERT INTO DEPARTMANT(DEPARTMANNO,DEPARTMANADI,ACIKLAMA) "
                              "VALUES(?,?,?)"),
               {key, d.adi, d.aciklama});
    t.commit();
    return key;
}

std::optional<UserMessage> markDeleted(Database &db, qint64 no)
{
    const int users = db.scalar(QStringLiteral("SELECT COUNT(*) FROM PERSONELT WHERE DEPARTMAN=? "
                                               "AND ") +
                                    LIVE,
                                {no})
                          .toInt();
    if (users > 0)
        return inUseMessage(
            QStringLiteral("Silmeye çalıştığınız kayıt personel dosyasında kullanılıyor."));
    db.execute(QStringLiteral("UPDATE DEPARTMANT SET SILINDIMI=? WHERE DEPARTMANNO=?"),
               {DELETED_MARK, no});
    return std::nullopt;
}

QList<KeyedRow> list()
{
    Database db = openDb(PDKS_MDB);
    return list(db);
}

std::optional<Department> read(qint64 no)
{
    Database db = openDb(PDKS_MDB);
    return read(db, no);
}

qint64 write(const Department &d)
{
    Database db = openDb(PDKS_MDB);
    return write(db, d);
}

std::optional<UserMessage> markDeleted(qint64 no)
{
    Database db = openDb(PDKS_MDB);
    return markDeleted(db, no);
}

} // namespace pdks::Departments
