/*
 * Writes the payroll tests' persons into PERSONELT and reads back what they compare: the AVANST
 * advance rows and single fields of a salary profile. Ledger rows go through the ledger module's
 * own save and delete, while persons are written by plain SQL.
 */
#include "builders_payroll.h"

#include "payroll/money.h"

#include <QSqlQuery>

namespace pdks::test {

qint64 addPayee(Database &db, const Payee &p)
{
    // The key is one past the largest DOSYANO, or 1 on an empty table; for keys 1, 2 and 5 it
    // gives 6.
    const qint64 key =
        db.scalar(QStringLiteral("SELECT COALESCE(MAX(DOSYANO),0)+1 FROM PERSONELT")).toLongLong();
    // A zero card is stored as Null and a deleted person as the text '1'. The name is made from
    // the key, so key 6 gives "KİŞİ 6".
    db.execute(
        QStringLiteral("INSERT INTO PERSONELT (DOSYANO,ADSOYAD,SICILNO,KARTNO,DEPARTMAN,GRUP,"
                       "MAAS,SILINDIMI) VALUES (?,?,?,?,?,?,?,?)"),
        {key, QStringLiteral("KİŞİ %1").arg(key), p.sicil, p.kart ? QVariant(p.kart) : QVariant(),
         p.departman, p.grup, p.maas, p.deleted ? QVariant(QStringLiteral("1")) : QVariant()});
    return key;
}

qint64 addLedgerRow(Database &db, Ledger l, qint64 person, double amount, const QDate &date,
                    const QString &note, bool deleted)
{
    LedgerRow r;
    // The amount is rounded through Currency::round before it is saved, so the stored value is the
    // rounded one.
    r.TUTAR = Currency::round(amount);
    r.date = date;
    r.PERSONELDOSYANO = person;
    r.NOT = note;
    const qint64 key = saveLedgerRow(db, l, r);
    // The row is saved live first and then marked through deleteLedgerRow, so a deleted row still
    // has a key to return.
    if (deleted)
        deleteLedgerRow(db, l, key);
    return key;
}

QList<AdvanceRow> advanceRows(Database &db)
{
    // The table is ensured before the SELECT so that it is there to read even if no advance was
    // ever saved.
    ensureLedgerTable(db, Ledger::Avans);
    QSqlQuery q = db.exec("SELECT DOSYANO, PERSONELDOSYANO, TUTAR, KESILECEGITARIH, \"NOT\", "
                          "SILINDIMI FROM AVANST ORDER BY rowid");
    QList<AdvanceRow> out;
    while (q.next()) {
        // A marked row is not filtered out here; in debug builds it fails this assertion.
        Q_ASSERT(q.value(5).isNull());
        // The amounts become cents through toCents, so tests compare whole numbers rather than
        // doubles.
        out.append({q.value(0).toLongLong(), q.value(1).toLongLong(), toCents(q.value(2)),
                    q.value(3).toString(), q.value(4).toString()});
    }
    return out;
}

QVariant profileField(Database &db, qint64 key, const QString &field)
{
    // The field name is pasted into the SQL text, so it must be a column of MAASTANIMLARIT. Only
    // the key is bound.
    return db.scalar(QStringLiteral("SELECT %1 FROM MAASTANIMLARIT WHERE DOSYANO=?").arg(field),
                     {key});
}

} // namespace pdks::test
