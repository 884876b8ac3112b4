/*
 * Maps each payroll report to its fixed definition and builds one person's row for it by calling
 * the matching pay function and row builder. Reports that differ only in presentation share one
 * computation. The detailed payroll and the envelope listing pass a DetailedForm, the two overtime
 * reports pass an OvertimeForm, and the two customer reports use customerPay and customerRow
 * unchanged.
 */
#include "payroll_reports/reports.h"

namespace pdks {

const PayrollReportDef &payrollReportDef(PayrollReport r)
{
    using L = PaySources::LedgerSet;
    // The table is indexed by the enum's value, so its entries must stay in the order of
    // PayrollReport's enumerators. Pairs of reports share the second name and the column set but
    // differ in the third name. The overtime reports load no ledgers, and the customer reports
    // also load the other deductions.
    static const PayrollReportDef defs[] = {
        {QStringLiteral("Bordro"), QStringLiteral("BORDRO"), QStringLiteral("BORDRO"),
         L::AdvancesAndExtras, &bordroColumns()},
        {QStringLiteral("Bordro (2)"), QStringLiteral("BORDRO_2"), QStringLiteral("BORDRO_2"),
         L::AdvancesAndExtras, &bordro2Columns()},
        {QStringLiteral("Bordro (Detaylı)"), QStringLiteral("BORDRODETAYLI"),
         QStringLiteral("BORDRODETAYLI"), L::AdvancesAndExtras, &detailedColumns()},
        {QStringLiteral("Bordro Zarf Dökümü"), QStringLiteral("BORDRODETAYLI"),
         QStringLiteral("BORDRO_ZARF"), L::AdvancesAndExtras, &detailedColumns()},
        {QStringLiteral("Fazla Mesai Raporu"), QStringLiteral("FMRAPORU"),
         QStringLiteral("FMRAPORU"), L::NoLedgers, &overtimeColumns()},
        {QStringLiteral("Fazla Mesai Raporu (Zarf Dökümü)"), QStringLiteral("FMRAPORU_ZARF"),
         QStringLiteral("FMRAPORU_ZARF"), L::NoLedgers, &overtimeColumns()},
        {QStringLiteral("Deru Bordro Raporu"), QStringLiteral("DERUBORDRO"),
         QStringLiteral("DERUBORDRO"), L::WithOtherDeductions, &customerColumns()},
        {QStringLiteral("Deru Kişi Bazlı Bordro Raporu"), QStringLiteral("DERUBORDRO"),
         QStringLiteral("DERUBORDROKISISEL"), L::WithOtherDeductions, &customerColumns()},
    };
    return defs[int(r)];
}

std::optional<QVariantList> payrollRow(PayrollReport r, const RowHead &head,
                                       const PayPeriod &period, const PayPerson &person,
                                       const ProfileRecord *profile, const PeriodTotals &t,
                                       const PayLedgers &ledgers)
{
    // Each case yields a row only when its pay function returns a value. An empty pay, such as a
    // person outside the period, falls through to nullopt, so the caller writes no row.
    switch (r) {
    case PayrollReport::Bordro:
        if (auto pay = BORDROHESAPLA(period, person, profile, t, ledgers))
            return bordroRow(head, *pay);
        break;
    case PayrollReport::Bordro2:
        if (auto pay = bordro2Pay(period, person, profile, t, ledgers))
            return bordro2Row(head, *pay);
        break;
    case PayrollReport::Detailed:
    case PayrollReport::Envelope:
        if (auto pay = detailedPay(period, person, profile, t, ledgers,
                                   r == PayrollReport::Detailed ? DetailedForm::Detailed
                                                                : DetailedForm::Envelope))
            return detailedRow(head, t, *pay);
        break;
    case PayrollReport::Overtime:
    case PayrollReport::OvertimeEnvelope:
        if (auto pay = overtimePay(period, person, profile, t,
                                   r == PayrollReport::Overtime ? OvertimeForm::List
                                                                : OvertimeForm::Envelope))
            return overtimeRow(head, t, *pay);
        break;
    case PayrollReport::Customer:
    case PayrollReport::CustomerPersonal:
        if (auto pay = customerPay(period, person, profile, t, ledgers))
            return customerRow(head, *pay);
        break;
    }
    return std::nullopt;
}

} // namespace pdks
