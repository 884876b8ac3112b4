/*
 * Excuse and leave types of MCT, stored through one RecordStore on PDKS_MDB. FIELDS and values()
 * list the same ten columns in the same order, and read relies on that order too. The flags are
 * stored as 1 or 0 and read back as true only for 1. write always runs check first, so a type with
 * no name, or a paid type that counts its own duration of zero, never reaches the table.
 */
#include "personnel/excusetypes.h"

#include "common/dbfiles.h"
#include "common/recordstore.h"
#include "common/tables.h"

namespace pdks::ExcuseTypes {

namespace {
// Besides the table, key and name, the store is given MCISLEMT with its MCKODU column, and the
// text shown when a type is still used there.
const RecordStore STORE{PDKS_MDB,
                        QStringLiteral("MCT"),
                        QStringLiteral("DOSYANO"),
                        QStringLiteral("MCADI"),
                        {{QStringLiteral("MCISLEMT"), QStringLiteral("MCKODU"),
                          QStringLiteral("Silmeye çalıştığınız mazeret bir personele işlenmiş.")}}};

// values() must yield one entry for each name here, at the same position, because read shifts
// every index by one for the leading DOSYANO.
const QStringList FIELDS = {QStringLiteral("MCADI"),
                            QStringLiteral("UCRETLIMI"),
                            QStringLiteral("SAATLIKMI"),
                            QStringLiteral("UCRETLIHESAPLANACAKSURE"),
                            QStringLiteral("UCRETSIZHESAPLANACAKSURE"),
                            QStringLiteral("UCRETLIHESAPLANACAKGUN"),
                            QStringLiteral("UCRETSIZHESAPLANACAKGUN"),
                            QStringLiteral("HAFTASONUSURESIDAHILEDILSINMI"),
                            QStringLiteral("SUREGUNLUKPUANTAJDANMIHESAPLANSIN"),
                            QStringLiteral("CALISMAYIDIKKATEAL")};

// Booleans are stored as the ints 1 or 0 rather than as bools.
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
    return STORE.list(db);
}

std::optional<ExcuseType> read(Database &db, qint64 dosyaNo)
{
    // Example: index 0 is DOSYANO, so MCADI is index 1 and CALISMAYIDIKKATEAL, the tenth field, is
    // index 10.
    const auto r =
        STORE.row(db, dosyaNo, QStringLiteral("DOSYANO,") + FIELDS.join(QLatin1Char(',')));
    if (!r)
        return std::nullopt;
    ExcuseType t;
    t.dosyaNo = r->value(0).toLongLong();
    t.mcAdi = r->value(1).toString();
    // Any stored value other than 1 gives false, including an empty field that reads 0.
    t.ucretliMi = r->value(2).toInt() == 1;
    t.saatlikMi = r->value(3).toInt() == 1;
    t.ucretliSure = r->value(4).toInt();
    t.ucretsizSure = r->value(5).toInt();
    t.ucretliGun = r->value(6).toInt();
    t.ucretsizGun = r->value(7).toInt();
    t.tatillerDahil = r->value(8).toInt() == 1;
    t.sureGunlukPuantajdan = r->value(9).toInt() == 1;
    t.calismayiDikkateAl = r->value(10).toInt() == 1;
    return t;
}

std::optional<Refusal<QString>> check(const ExcuseType &t)
{
    // The checks run in order and the first refusal wins; each refusal names the field the window
    // should mark.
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
    // Only the message reaches the caller of write; the field name is dropped.
    if (auto refusal = check(t))
        throw UserError(refusal->message);
    // Every field is written on each save, so an update overwrites all ten columns.
    return STORE.write(db, t.dosyaNo, FIELDS, values(t));
}

std::optional<Refusal<>> markDeleted(Database &db, qint64 dosyaNo)
{
    return STORE.markDeleted(db, dosyaNo);
}

QList<KeyedRow> list()
{
    return STORE.list();
}

std::optional<ExcuseType> read(qint64 dosyaNo)
{
    Database db = STORE.open();
    return read(db, dosyaNo);
}

qint64 write(const ExcuseType &t)
{
    Database db = STORE.open();
    return write(db, t);
}

std::optional<Refusal<>> markDeleted(qint64 dosyaNo)
{
    return STORE.markDeleted(dosyaNo);
}

} // namespace pdks::ExcuseTypes
