#pragma once

// The payroll reports by kind: each one's title, staging table, template,
// the ledgers it reads and one person's row from plain inputs. The report
// routines are this table plugged into the run skeleton.

#include "payroll_reports/rows.h"
#include "payroll_reports/sources.h"

#include <optional>

namespace pdks {

enum class PayrollReport {
    Bordro,           // "Bordro"
    Bordro2,          // "Bordro (2)"
    Detailed,         // "Bordro (Detaylı)"
    Envelope,         // "Bordro Zarf Dökümü"
    Overtime,         // "Fazla Mesai Raporu"
    OvertimeEnvelope, // "Fazla Mesai Raporu (Zarf Dökümü)"
    Customer,         // "Deru Bordro Raporu"
    CustomerPersonal, // "Deru Kişi Bazlı Bordro Raporu"
};
inline constexpr PayrollReport allPayrollReports[] = {
    PayrollReport::Bordro,   PayrollReport::Bordro2,         PayrollReport::Detailed,
    PayrollReport::Envelope, PayrollReport::Overtime,        PayrollReport::OvertimeEnvelope,
    PayrollReport::Customer, PayrollReport::CustomerPersonal};

struct PayrollReportDef
{
    QString title;        // the criteria window's title
    QString table;        // RAPOR.MDB staging table
    QString templateName; // the template's name without ".RPT"
    PaySources::LedgerSet ledgers;
    const QStringList *columns;
};
const PayrollReportDef &payrollReportDef(PayrollReport r);

// One person's row of the report, in the order of its columns; nothing when
// the person gets no row (outside the period).
std::optional<QVariantList> payrollRow(PayrollReport r, const RowHead &head,
                                       const PayPeriod &period, const PayPerson &person,
                                       const ProfileRecord *profile, const PeriodTotals &t,
                                       const PayLedgers &ledgers);

} // namespace pdks
