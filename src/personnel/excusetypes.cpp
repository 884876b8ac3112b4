#include "personnel/excusetypes.h"

#include "common/dbfiles.h"
#include "common/tables.h"

#include <QSqlQuery>

namespace pdks::ExcuseTypes {

namespace {
const QString FIELDS =
    QStringLiteral("MCADI,UCRETLIMI,SAATLIKMI,UCRETLIHESAPLANACAKSURE,UCRETSIZHESAPLANACAKSURE,"
                   "UCRETLIHESAPLANACAKGUN,UCRETSIZHESAPLANACAKGUN,HAFTASONUSURESIDAHILEDILSINMI,"
                   "SUREGUNLUKPUANTAJDANMIHESAPLANSIN,CALISMAYIDIKKATEAL");

QVariantList values(const ExcuseType &t)
{
    return {t.mcAdi,
            int(t.ucretliMi),
            int(t.saatlikMi),
            t.ucretliSure,
            t.ucretsizSure,
            t.ucretliGun,
            t.ucretsizGun,
            int(t.tatillerDahil),
            int(t.sureGunlukPuantajdan),
            int(t.calismayiDikkateAl)};
}

UserMessage warning(const QString &text)
{
    return {text, QStringLiteral("Uyarı"), UserMessage::Critical};
}
} // namespace

QList<KeyedRow> list(Database &db)
{
    return readKeyedRows(db, LIST_SQL);
}

std::optional<ExcuseType> read(Database &db, qint64 dosyaNo)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT DOSYANO,") + FIELDS +
                              QStringLiteral(" FROM MCT WHERE DOSYANO=?"),
                          {dosyaNo});
    if (!nextRow(q))
        return std::nullopt;
    ExcuseType t;
    t.dosyaNo = q.value(0).toLongLong();
    t.mcAdi = q.value(1).toString();
    t.ucretliMi = q.value(2).toInt() == 1;
    t.saatlikMi = q.value(3).toInt() == 1;
    t.ucretliSure = q.value(4).toInt();
    t.ucretsizSure = q.value(5).toInt();
    t.ucretliGun = q.value(6).toInt();
    t.ucretsizGun = q.value(7).toInt();
    t.tatillerDahil = q.value(8).toInt() == 1;
    t.sureGunlukPuantajdan = q.value(9).toInt() == 1;
    t.calismayiDikkateAl = q.value(10).toInt() == 1;
    return t;
}

std::optional<Refusal<QString>> check(const ExcuseType &t)
{
    if (t.mcAdi.isEmpty())
        return Refusal<QString>{warning(QStringLiteral("Mazeret adını boş geçemezsiniz.")),
                                QStringLiteral("MCADI")};
    // The engine counts the type's own duration only when the day's duration
    // is not taken from the shift; a paid day of 00:00 would count nothing.
    if (t.ucretliMi && !t.sureGunlukPuantajdan && t.ucretliSure == 0)
        return Refusal<QString>{warning(QStringLiteral("Hesaplanacak süreyi yazınız.")),
                                QStringLiteral("UCRETLIHESAPLANACAKSURE")};
    return std::nullopt;
}

qint64 write(Database &db, const ExcuseType &t)
{
    if (auto refusal = check(t))
        throw UserError(refusal->message);
    if (t.dosyaNo != 0) {
        QString set = FIELDS;
        set.replace(QLatin1Char(','), QStringLiteral("=?,"));
        db.execute(QStringLiteral("UPDATE MCT SET ") + set + QStringLiteral("=? WHERE DOSYANO=?"),
                   values(t) << t.dosyaNo);
        return t.dosyaNo;
    }
    Transaction tr(db);
    const qint64 key = newKey(db, QStringLiteral("MCT"));
    db.execute(QStringLiteral("INSERT INTO MCT(DOSYANO,") + FIELDS +
                   QStringLiteral(") VALUES(?,?,?,?,?,?,?,?,?,?,?)"),
               QVariantList{key} + values(t));
    tr.commit();
    return key;
}

std::optional<UserMessage> markDeleted(Database &db, qint64 dosyaNo)
{
    // No excuse has been entered while the entry table does not exist yet.
    if (db.hasTable(QStringLiteral("MCISLEMT"))) {
        const int uses = db.scalar(QStringLiteral("SELECT COUNT(*) FROM MCISLEMT WHERE MCKODU=? "
                                                  "AND ") +
                                       LIVE,
                                   {dosyaNo})
                             .toInt();
        if (uses > 0)
            return inUseMessage(
                QStringLiteral("Silmeye çalıştığınız mazeret bir personele işlenmiş."));
    }
    db.execute(QStringLiteral("UPDATE MCT SET SILINDIMI=? WHERE DOSYANO=?"),
               {DELETED_MARK, dosyaNo});
    return std::nullopt;
}

QList<KeyedRow> list()
{
    Database db = openDb(PDKS_MDB);
    return list(db);
}

std::optional<ExcuseType> read(qint64 dosyaNo)
{
    Database db = openDb(PDKS_MDB);
    return read(db, dosyaNo);
}

qint64 write(const ExcuseType &t)
{
    Database db = openDb(PDKS_MDB);
    return write(db, t);
}

std::optional<UserMessage> markDeleted(qint64 dosyaNo)
{
    Database db = openDb(PDKS_MDB);
    return markDeleted(db, dosyaNo);
}

} // namespace pdks::ExcuseTypes
