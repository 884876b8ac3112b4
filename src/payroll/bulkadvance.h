#pragma once

// The bulk advance: one advance row for every selected person, a fixed amount
// for everyone or a percentage of each person's monthly salary, all deducted
// on one date. The run writes its rows in one transaction: all or none.

#include "common/keys.h"
#include "common/progress.h"
#include "common/refusal.h"
#include "common/util.h"
#include "payroll/personrange.h"
#include "platform/database.h"

#include <QDate>
#include <QString>
#include <optional>

namespace pdks {

// What the run takes from its window, once, at its start.
struct BulkAdvance
{
    bool percentMode = false;
    QString percentText; // the percentage box as typed ("50")
    QString fixedText;   // the fixed-amount box as typed ("250.5")
    QDate date;          // the deduction date of every row
};

// Fixed-amount mode with an amount of 0 (or an empty box): the warning.
std::optional<Refusal<>> checkFixedAmount(const BulkAdvance &a);

// The confirmation question for `count` selected persons (CR LF line breaks).
QString confirmationText(const BulkAdvance &a, int count);
inline const QString CONFIRMATION_TITLE = QStringLiteral("Avans onayı");

// The advance of one person: in percentage mode nothing for a person without
// salary (Null or 0), else the percentage of the salary rounded to cents,
// halves away from zero; in fixed-amount mode the fixed amount.
std::optional<qint64> advanceCents(const BulkAdvance &a, const QVariant &maas);

// Appends the rows to AVANST (keys from the highest one up, empty note) in one
// transaction, with one progress step per person; answers the rows written.
int runBulkAdvance(Database &db, const BulkAdvance &a, const QList<AdvancePerson> &persons,
                   const Progress &progress = {});

// The same on PDKS.MDB.
int runBulkAdvance(const BulkAdvance &a, const QList<AdvancePerson> &persons,
                   const Progress &progress = {});

// The choices of the window's lists: departments in table order, groups not
// marked deleted by code.
struct BulkAdvanceLists
{
    QList<KeyedRow> departments, groups;
};
BulkAdvanceLists bulkAdvanceLists();

} // namespace pdks
