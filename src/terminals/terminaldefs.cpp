#include "terminals/terminaldefs.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "personnel/records.h"

#include <QSqlQuery>

namespace pdks::Terminals {

const QStringList MODELS = {
    QStringLiteral("Unitech MR-350"),
    QStringLiteral("AMANO GS serisi"),
    QStringLiteral("AMANO AM-5200"),
    QStringLiteral("MikroHendese"),
    QStringLiteral("MikroHendese 5 Hane"),
    QStringLiteral("MikroHendese 5 Hane ver 1.9"),
    QStringLiteral("Promag TR-510"),
    QStringLiteral("TMC 4 HANE"),
    QStringLiteral("TMC 5 HANE"),
    QStringLiteral("TMC 6 HANE"),
    QStringLiteral("SAHO DM-272"),
    QStringLiteral("MikroHENDESE 5 Hane Multiport"),
    QStringLiteral("MikroHENDESE 10 Hane Multiport"),
    QStringLiteral("Acroprint"),
    QStringLiteral("Promag TR-530"),
    QStringLiteral("Fingerprint 4"),
    QStringLiteral("ArexTek TR3800"),
    QStringLiteral("BKS-4700"),
    QStringLiteral("Parite 6016"),
};

QString presetFolder(const QString &model)
{
    if (model == QLatin1String("MikroHENDESE 5 Hane Multiport"))
        return QStringLiteral("C:\\Program Files\\VuduvazaDozar\\MultiPort");
    if (model == QLatin1String("Fingerprint 4"))
        return QStringLiteral("C:\\Program Files\\ZKSoftware\\Att");
    if (model == QLatin1String("Parite 6016"))
        return QStringLiteral("C:\\Program Files\\PARITE\\PT6016");
    return QString();
}

QList<KeyedRow> list(Database &db)
{
    return readKeyedRows(db, LIST_SQL);
}

std::optional<Terminal> read(Database &db, qint64 key)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT TERMINALDOSYANO,TERMINALADI,TERMINALNO,"
                                         "ILETISIMDOSYAYOLU,TERMINALMODELI FROM TERMINALT "
                                         "WHERE TERMINALDOSYANO=?"),
                          {key});
    if (!q.next())
        return std::nullopt;
    return Terminal{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                    q.value(3).toString(), q.value(4).toString()};
}

std::optional<UserMessage> check(const Terminal &t)
{
    if (t.adi.isEmpty())
        return UserMessage{QStringLiteral("Terminal adını boş geçemezsiniz."),
                           QStringLiteral("Uyarı"), UserMessage::Critical};
    return std::nullopt;
}

qint64 write(Database &db, const Terminal &t)
{
    if (auto refusal = check(t))
        throw UserError(*refusal);
    if (t.key != 0) {
        db.execute(QStringLiteral("UPDATE TERMINALT SET TERMINALADI=?,ILETISIMDOSYAYOLU=?,"
                                  "TERMINALNO=?,TERMINALMODELI=? WHERE TERMINALDOSYANO=?"),
                   {t.adi, t.yol, t.no, t.model, t.key});
        return t.key;
    }
    Transaction tr(db);
    const qint64 key = newKey(db, QStringLiteral("TERMINALT"), QStringLiteral("TERMINALDOSYANO"));
    db.execute(QStringLiteral("INSERT INTO TERMINALT (TERMINALDOSYANO,TERMINALADI,"
                              "ILETISIMDOSYAYOLU,TERMINALNO,TERMINALMODELI) VALUES (?,?,?,?,?)"),
               {key, t.adi, t.yol, t.no, t.model});
    tr.commit();
    return key;
}

std::optional<UserMessage> markDeleted(Database &db, qint64 key)
{
    const int users =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM PERSONELT WHERE TERMINAL=? AND ") + LIVE,
                  {key})
            .toInt();
    if (users > 0)
        return inUseMessage(
            QStringLiteral("Silmeye çalıştığınız kayıt personel dosyasında kullanılıyor."));
    db.execute(QStringLiteral("UPDATE TERMINALT SET SILINDIMI=? WHERE TERMINALDOSYANO=?"),
               {DELETED_MARK, key});
    return std::nullopt;
}

QList<KeyedRow> list()
{
    Database db = openDb(PDKS_MDB);
    return list(db);
}

QList<KeyedRow> listInTableOrder()
{
    Database db = openDb(PDKS_MDB);
    return readKeyedRows(db, LIST_SQL + QStringLiteral(" ORDER BY rowid"));
}

std::optional<Terminal> read(qint64 key)
{
    Database db = openDb(PDKS_MDB);
    return read(db, key);
}

qint64 write(const Terminal &t)
{
    Database db = openDb(PDKS_MDB);
    return write(db, t);
}

std::optional<UserMessage> markDeleted(qint64 key)
{
    Database db = openDb(PDKS_MDB);
    return markDeleted(db, key);
}

} // namespace pdks::Terminals
