/*
 * Reads and writes the eight ledger tables through one set of functions that take the table name
 * and date field from ledgerDef, so every ledger's queries are built the same way. Each database
 * entry point first calls ensureLedgerTable, so a missing table is created empty instead of
 * failing the query. Reads keep only live rows, and deleting only sets SILINDIMI. Amounts go
 * through Currency, and sums are formed in whole ten-thousandths inside the query, so a total is
 * exact.
 */
#include "payroll/ledgers.h"

#include "common/dbfiles.h"
#include "common/keys.h"
#include "common/schema.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "payroll/money.h"

#include <QSqlQuery>

namespace pdks {

namespace {

const QString KESILECEGITARIH = QStringLiteral("KESILECEGITARIH");
const QString VERILECEKTARIH = QStringLiteral("VERILECEKTARIH");

// Live rows: the deleted mark is "1" and nothing else.
const QString LIVE_ROW = QStringLiteral("(SILINDIMI IS NULL OR SILINDIMI <> '1')");

// Used in ORDER BY and in BETWEEN alike, so ordering and period matching both see the same
// ten-character day text.
QString dayOf(const QString &field)
{
    // A date stored with a time of day still belongs to its day.
    return QStringLiteral("substr(%1,1,10)").arg(field);
}

// Reads by position, so the five values must stay in the order columns() selects them: key,
// amount, date, person, note.
LedgerRow rowFrom(const QSqlQuery &q)
{
    LedgerRow r;
    r.DOSYANO = q.value(0).toLongLong();
    // fromStored turns a Null, non-numeric or out-of-range TUTAR into 0 and rounds the stored REAL
    // to four decimals.
    r.TUTAR = Currency::fromStored(q.value(1));
    r.date = dateFromIso(q.value(2));
    r.PERSONELDOSYANO = q.value(3).toLongLong();
    r.NOT = q.value(4).toString();
    return r;
}

QString columns(const LedgerDef &d)
{
    // NOT is quoted because it is an SQL keyword. saveLedgerRow reuses this list as the INSERT
    // column list, so its order also fixes the order of the inserted values.
    return QStringLiteral("DOSYANO,TUTAR,%1,PERSONELDOSYANO,\"NOT\"").arg(d.dateField);
}

} // namespace

const LedgerDef &ledgerDef(Ledger l)
{
    // Indexed by the enum's value, so the entries must stay in the order of Ledger's enumerators.
    // Payments are dated by VERILECEKTARIH and deductions by KESILECEGITARIH.
    static const LedgerDef defs[] = {
        {QStringLiteral("AVANST"), KESILECEGITARIH, false},
        {QStringLiteral("EKODEMET"), VERILECEKTARIH, true},
        {QStringLiteral("DIGEREKODEME1T"), VERILECEKTARIH, true},
        {QStringLiteral("DIGEREKODEME2T"), VERILECEKTARIH, true},
        {QStringLiteral("DIGEREKODEME3T"), VERILECEKTARIH, true},
        {QStringLiteral("DIGERKESINTI1T"), KESILECEGITARIH, false},
        {QStringLiteral("DIGERKESINTI2T"), KESILECEGITARIH, false},
        {QStringLiteral("DIGERKESINTI3T"), KESILECEGITARIH, false},
    };
    return defs[int(l)];
}

TableDef ledgerTable(Ledger l)
{
    const LedgerDef &d = ledgerDef(l);
    return {d.table,
            {fDouble(QStringLiteral("DOSYANO")), fMoney(QStringLiteral("TUTAR")),
             fDate(d.dateField), fDouble(QStringLiteral("PERSONELDOSYANO")), fDeleted(),
             fText(QStringLiteral("NOT"), 255)}};
}

void ensureLedgerTable(Database &db, Ledger l)
{
    if (!db.hasTable(ledgerDef(l).table))
        db.createTable(ledgerTable(l));
}

QString ledgerLine(const LedgerRow &r)
{
    // The amount is rounded to cents by roundedCents, halves away from zero, so 12.3450 lists as
    // 12.35.
    const QString amount = amountIn15(r.TUTAR.roundedCents());
    const QString blanks5(5, QLatin1Char(' '));
    return amount + blanks5 + showDate(r.date) + blanks5 + r.NOT + QString(32, QLatin1Char(' ')) +
           QString::number(r.DOSYANO);
}

QList<LedgerRow> ledgerRows(Database &db, Ledger l, qint64 person)
{
    ensureLedgerTable(db, l);
    const LedgerDef &d = ledgerDef(l);
    // Ordering by day and then rowid keeps rows of one date in table order, whatever time of day
    // their date field holds.
    QSqlQuery q = db.exec(QStringLiteral("SELECT %1 FROM %2 WHERE PERSONELDOSYANO=? AND %3 "
                                         "ORDER BY %4, rowid")
                              .arg(columns(d), d.table, LIVE_ROW, dayOf(d.dateField)),
                          {person});
    QList<LedgerRow> rows;
    while (q.next())
        rows << rowFrom(q);
    return rows;
}

std::optional<LedgerRow> ledgerRow(Database &db, Ledger l, qint64 key)
{
    ensureLedgerTable(db, l);
    const LedgerDef &d = ledgerDef(l);
    // Only a live row matches. If several live rows share the key, the first in table order is
    // returned.
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT %1 FROM %2 WHERE DOSYANO=? AND %3 ORDER BY rowid LIMIT 1")
                    .arg(columns(d), d.table, LIVE_ROW),
                {key});
    if (!q.next())
        return std::nullopt;
    return rowFrom(q);
}

qint64 saveLedgerRow(Database &db, Ledger l, const LedgerRow &r)
{
    ensureLedgerTable(db, l);
    const LedgerDef &d = ledgerDef(l);
    // Bound in the order of the columns after DOSYANO. The amount goes back as the double of its
    // four-decimal value.
    const QVariantList values{r.TUTAR.toDouble(), isoDate(r.date), r.PERSONELDOSYANO, r.NOT};
    // A key of 0 means a new row: newKey supplies the key, which is put in front of the values to
    // fill the five placeholders.
    if (r.DOSYANO == 0) {
        const qint64 key = newKey(db, d.table);
        db.execute(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (?,?,?,?,?)").arg(d.table, columns(d)),
            QVariantList{key} + values);
        return key;
    }
    // An existing key rewrites the four data fields of every row with that key, live or not, and
    // the same key is returned.
    db.execute(
        QStringLiteral("UPDATE %1 SET TUTAR=?,%2=?,PERSONELDOSYANO=?,\"NOT\"=? WHERE DOSYANO=?")
            .arg(d.table, d.dateField),
        values + QVariantList{r.DOSYANO});
    return r.DOSYANO;
}

void deleteLedgerRow(Database &db, Ledger l, qint64 key)
{
    ensureLedgerTable(db, l);
    db.execute(QStringLiteral("UPDATE %1 SET SILINDIMI=? WHERE DOSYANO=?").arg(ledgerDef(l).table),
               {DELETED_MARK, key});
}

QList<KeyedRow> ledgerLines(Ledger l, qint64 person)
{
    QList<KeyedRow> rows;
    // Person 0 gets an empty list before the database is opened.
    if (person == 0)
        return rows;
    Database pdks = openDb(PDKS_MDB);
    for (const LedgerRow &r : ledgerRows(pdks, l, person))
        rows << KeyedRow{r.DOSYANO, ledgerLine(r)};
    return rows;
}

std::optional<LedgerRow> ledgerRow(Ledger l, qint64 key)
{
    Database pdks = openDb(PDKS_MDB);
    return ledgerRow(pdks, l, key);
}

qint64 saveLedgerRow(Ledger l, const LedgerRow &r)
{
    Database pdks = openDb(PDKS_MDB);
    return saveLedgerRow(pdks, l, r);
}

void deleteLedgerRow(Ledger l, qint64 key)
{
    Database pdks = openDb(PDKS_MDB);
    deleteLedgerRow(pdks, l, key);
}

namespace {

// Each amount in ten-thousandths first, so the sum is exact.
const QString SUM_UNITS = QStringLiteral("SUM(CAST(ROUND(TUTAR*10000) AS INTEGER))");

} // namespace

Currency ledgerSum(Database &db, Ledger l, qint64 person, const QDate &from, const QDate &to)
{
    ensureLedgerTable(db, l);
    const LedgerDef &d = ledgerDef(l);
    // COALESCE turns the NULL sum of a period with no live rows into 0. The period ends are
    // compared as text with the day part, both ends included.
    return Currency::fromUnits(
        db.scalar(QStringLiteral("SELECT COALESCE(%1,0) FROM %2 "
                                 "WHERE PERSONELDOSYANO=? AND %3 AND %4 BETWEEN ? AND ?")
                      .arg(SUM_UNITS, d.table, LIVE_ROW, dayOf(d.dateField)),
                  {person, isoDate(from), isoDate(to)})
            .toLongLong());
}

QHash<qint64, Currency> ledgerSumsByPerson(Database &db, Ledger l, const QDate &from,
                                           const QDate &to)
{
    ensureLedgerTable(db, l);
    const LedgerDef &d = ledgerDef(l);
    // GROUP BY gives one row per person with a live row in the period, so persons without one
    // never appear in the hash.
    QSqlQuery q = db.exec(QStringLiteral("SELECT PERSONELDOSYANO, %1 FROM %2 "
                                         "WHERE %3 AND %4 BETWEEN ? AND ? GROUP BY PERSONELDOSYANO")
                              .arg(SUM_UNITS, d.table, LIVE_ROW, dayOf(d.dateField)),
                          {isoDate(from), isoDate(to)});
    QHash<qint64, Currency> sums;
    while (q.next())
        sums.insert(q.value(0).toLongLong(), Currency::fromUnits(q.value(1).toLongLong()));
    return sums;
}

QHash<qint64, QList<LedgerRow>> ledgerRowsByPerson(Database &db, Ledger l, const QDate &from,
                                                   const QDate &to)
{
    ensureLedgerTable(db, l);
    const LedgerDef &d = ledgerDef(l);
    QSqlQuery q = db.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND %4 BETWEEN ? AND ? "
                                         "ORDER BY %4, rowid")
                              .arg(columns(d), d.table, LIVE_ROW, dayOf(d.dateField)),
                          {isoDate(from), isoDate(to)});
    QHash<qint64, QList<LedgerRow>> rows;
    // Rows arrive sorted by day and rowid across all persons, so appending keeps each person's
    // list in that order.
    while (q.next()) {
        const LedgerRow r = rowFrom(q);
        rows[r.PERSONELDOSYANO] << r;
    }
    return rows;
}

} // namespace pdks
