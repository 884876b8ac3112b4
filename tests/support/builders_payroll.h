#pragma once

// Small builders the payroll tests share: persons with the fields the
// selection and the bulk advance read, ledger rows, and what the tests read
// back: the advance rows and a profile's fields.

#include "common/dbfiles.h"
#include "common/tables.h"
#include "payroll/ledgers.h"
#include "support/testenv.h"

#include <QDate>

namespace pdks::test {

struct Payee
{
    qint64 sicil = 0;
    qint64 kart = 0;
    qint64 departman = 0;
    qint64 grup = 0;
    QVariant maas; // Null: not entered
    bool deleted = false;
};

// A person with the next free key; returns the key.
qint64 addPayee(Database &db, const Payee &p);

// A ledger row, marked deleted when asked; returns its key.
qint64 addLedgerRow(Database &db, Ledger l, qint64 person, double amount, const QDate &date,
                    const QString &note = {}, bool deleted = false);

// An advance row as the tests compare it: amounts in cents.
struct AdvanceRow
{
    qint64 key, person, cents;
    QString date, note;
    bool operator==(const AdvanceRow &) const = default;
};
// The rows of AVANST in their order; none is marked deleted.
QList<AdvanceRow> advanceRows(Database &db);

// A field of a salary profile's row.
QVariant profileField(Database &db, qint64 key, const QString &field);

} // namespace pdks::test
