#pragma once

// The eight person ledgers: dated amounts booked against persons (advances,
// extra payments, three kinds of other payment and of other deduction). All
// have one layout and differ in the table's name and its date field.

#include "common/keys.h"
#include "payroll/currency.h"
#include "platform/database.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

namespace pdks {

enum class Ledger {
    Avans,
    EkOdeme,
    DigerEkOdeme1,
    DigerEkOdeme2,
    DigerEkOdeme3,
    DigerKesinti1,
    DigerKesinti2,
    DigerKesinti3,
};
inline constexpr Ledger allLedgers[] = {
    Ledger::Avans,         Ledger::EkOdeme,       Ledger::DigerEkOdeme1, Ledger::DigerEkOdeme2,
    Ledger::DigerEkOdeme3, Ledger::DigerKesinti1, Ledger::DigerKesinti2, Ledger::DigerKesinti3};

struct LedgerDef
{
    QString table;     // "AVANST"
    QString dateField; // "KESILECEGITARIH" or "VERILECEKTARIH"
    bool payment;      // a payment to the person; else a deduction from the pay
};
const LedgerDef &ledgerDef(Ledger l);

// The table as the ledger tables are made: DOSYANO, TUTAR, the date field,
// PERSONELDOSYANO, SILINDIMI, NOT.
TableDef ledgerTable(Ledger l);
// Creates the ledger's table, empty, when the file lacks it (a run or a
// window never fails on a missing ledger).
void ensureLedgerTable(Database &db, Ledger l);

struct LedgerRow
{
    qint64 DOSYANO = 0;
    Currency TUTAR;
    QDate date; // the date field
    qint64 PERSONELDOSYANO = 0;
    QString NOT;
};

// A row as the ledger window lists it: the amount "#,##0.00" right-aligned in
// 15 characters, 5 blanks, the date "dd.MM.yyyy", 5 blanks, the note, 32
// blanks and the key.
QString ledgerLine(const LedgerRow &r);

// The live rows of a person, by date (rows of one date in table order).
QList<LedgerRow> ledgerRows(Database &db, Ledger l, qint64 person);
// A live row by its key.
std::optional<LedgerRow> ledgerRow(Database &db, Ledger l, qint64 key);
// Adds a row (key = highest key plus one) or, with a key, rewrites that row's
// amount, date, person and note; answers the row's key.
qint64 saveLedgerRow(Database &db, Ledger l, const LedgerRow &r);
void deleteLedgerRow(Database &db, Ledger l, qint64 key);

// The same on PDKS.MDB, for the ledger windows.
// The person's list lines with the rows' keys (none for person 0).
QList<KeyedRow> ledgerLines(Ledger l, qint64 person);
std::optional<LedgerRow> ledgerRow(Ledger l, qint64 key);
qint64 saveLedgerRow(Ledger l, const LedgerRow &r);
void deleteLedgerRow(Ledger l, qint64 key);

// What the payroll reads: the sum of a person's live rows whose date lies in
// the period, both ends included, each amount taken at its four decimals.
Currency ledgerSum(Database &db, Ledger l, qint64 person, const QDate &from, const QDate &to);
// The same for every person at once (persons without rows are absent).
QHash<qint64, Currency> ledgerSumsByPerson(Database &db, Ledger l, const QDate &from,
                                           const QDate &to);
// The live rows of every person whose date lies in the period, both ends
// included: person -> rows by date (rows of one date in table order).
QHash<qint64, QList<LedgerRow>> ledgerRowsByPerson(Database &db, Ledger l, const QDate &from,
                                                   const QDate &to);

} // namespace pdks
