#pragma once

// Money as the payroll definitions handle it: amounts in whole kuruş (cents)
// so that sums and percentages are exact decimals, never round-tripped
// through display text.

#include "payroll/currency.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace pdks {

// A stored amount (a REAL of two decimals) in cents; Null gives 0.
qint64 toCents(const QVariant &stored);
qint64 toCents(double amount);
double fromCents(qint64 cents);

// The cents of an amount box's text (digits with one "." or "," and at most
// two decimals); nothing when it holds no digit, as "" or a lone ".".
std::optional<qint64> parseCents(const QString &text);

// The amount as a box shows it back: no grouping, decimals only as far as
// needed, a point before them ("987.5", "1000").
QString plainAmount(qint64 cents);
// A leading-number value as a box shows it back, with a point ("12.5", "0").
QString plainNumber(double value);

// An amount as the ledger lines and slips print it: "#,##0.00" in the Turkish
// number format, right-aligned in 15 characters (a wider one keeps its last 15).
QString amountIn15(qint64 cents);

// `percent` % of an amount, rounded to cents with halves away from zero
// (50 % of 1000.25 is 500.13; 50 % of 0.0001 is 0).
qint64 percentInCents(Currency amount, double percent);

// The net-pay rounding test: the amount a rounded by the step s at the point
// p, all three taken by the leading-number rule. Step 0 gives the text "0";
// point 0 changes nothing (no value); otherwise the remainder r = a mod s
// rounds up to the next step when above the point, else down; the result
// is shown as "#,##0.00" in the Turkish number format.
std::optional<QString> roundingTest(const QString &amount, const QString &step,
                                    const QString &point);

} // namespace pdks
