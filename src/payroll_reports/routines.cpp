/*
 * Runs each payroll report kind through the report skeleton. shape takes the staging table and
 * template from the kind's definition. begin fixes the period, its date values, the ledger sources
 * and the row writer, and personEnd writes one row per person from the engine's totals. begin must
 * run before personEnd, which uses the sources and writer that begin sets. registerPayrollRoutines
 * adds every payroll routine to the registry under its title, the ledger lists and slips among
 * them.
 */
#include "payroll_reports/routines.h"

#include "payroll_reports/customerpayslip.h"
#include "payroll_reports/ledgerlists.h"
#include "payroll_reports/payslip.h"
#include "reports/reportfmt.h"

namespace pdks {

ReportShape PayrollRoutine::shape(const ReportCriteria &) const
{
    const PayrollReportDef &def = payrollReportDef(m_report);
    ReportShape s = perPersonTotalsShape(def.table, def.templateName);
    // Every person's days are computed; whether a person outside the period
    // gets a row is the pay computation's to say (it depends on the profile).
    s.employment = ReportShape::NoTest;
    return s;
}

void PayrollRoutine::begin(ReportRun &run)
{
    const PayrollReportDef &def = payrollReportDef(m_report);
    m_period = PayPeriod{run.criteria().start, run.criteria().end};
    m_start = reportDate(m_period.S);
    m_end = reportDate(m_period.E);
    // The period's ledger sums are read once here; personEnd only looks them up by DOSYANO.
    m_sources.emplace(run.pdks(), m_period, def.ledgers);
    m_writer = &run.writer(*def.columns);
}

void PayrollRoutine::personEnd(ReportRun &, const SelectedPerson &p, const PUANTAJSONUCU &r)
{
    const RowHead head{m_start, m_end, p.ADSOYAD, r.VT_DEPARTMANADI, r.VT_SICILNO};
    const ProfileRecord *profile = m_sources->profileOf(p);
    // payrollRow gives nothing for a person outside the period, so that person gets no row even
    // though the shape runs every person's days.
    if (auto row = payrollRow(m_report, head, m_period, payPerson(p), profile, r.totals,
                              m_sources->ledgers(p.DOSYANO)))
        m_writer->add(*row);
}

void registerPayrollRoutines()
{
    // The static's initializer runs once however often this is called, so no title is registered
    // twice.
    static const bool done = [] {
        registerLedgerListRoutines();
        auto &reg = RoutineRegistry::instance();
        reg.add(payrollReportDef(PayrollReport::Bordro).title, makeRoutine<BORDRORAPORU>);
        reg.add(payrollReportDef(PayrollReport::Bordro2).title, makeRoutine<BORDRO2RAPORU>);
        reg.add(payrollReportDef(PayrollReport::Detailed).title, makeRoutine<DETAYLIBORDRORAPORU>);
        reg.add(payrollReportDef(PayrollReport::Envelope).title, makeRoutine<BORDROZARFRAPORU>);
        reg.add(payrollReportDef(PayrollReport::Overtime).title, makeRoutine<FAZLAMESAIRAPORU>);
        reg.add(payrollReportDef(PayrollReport::OvertimeEnvelope).title,
                makeRoutine<FAZLAMESAIZARFRAPORU>);
        reg.add(payrollReportDef(PayrollReport::Customer).title, makeRoutine<DERUBORDRORAPORU>);
        reg.add(payrollReportDef(PayrollReport::CustomerPersonal).title,
                makeRoutine<DERUKISISELBORDRORAPORU>);
        reg.add(PAYSLIP_TITLE, makeRoutine<KISISELBORDRORAPORU>);
        reg.add(VOUCHER_TITLE, makeRoutine<MESAIPUSULASIRAPORU>);
        reg.add(QStringLiteral("Ilsa Maaş Raporu"), makeRoutine<ILSAMAASRAPORU>);
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace pdks
