#pragma once

// The staging rows of the payroll reports: the columns of each table in the
// order they are written and one person's values in that order, from the
// pay computation and the engine's period totals. Amounts are stored as
// numbers (four decimals at most), never as display text.

#include "payroll_reports/pay.h"

#include <QStringList>
#include <QVariant>

namespace pdks {

// The fields every payroll row begins with.
struct RowHead
{
    QVariant BASLAMATARIHI, BITISTARIHI; // as the staging tables store dates
    QString AD, DEPARTMAN, SICIL;
};

const QStringList &bordroColumns();   // BORDRO
const QStringList &bordro2Columns();  // BORDRO_2
const QStringList &detailedColumns(); // BORDRODETAYLI
const QStringList &overtimeColumns(); // FMRAPORU and FMRAPORU_ZARF
const QStringList &customerColumns(); // DERUBORDRO

QVariantList bordroRow(const RowHead &h, const BordroPay &pay);
QVariantList bordro2Row(const RowHead &h, const Bordro2Pay &pay);
// The times and day counts come from the period totals' texts.
QVariantList detailedRow(const RowHead &h, const PeriodTotals &t, const DetailedPay &pay);
QVariantList overtimeRow(const RowHead &h, const PeriodTotals &t, const OvertimePay &pay);
QVariantList customerRow(const RowHead &h, const CustomerPay &pay);

} // namespace pdks
