#pragma once

// The payroll report routines: each report of the payroll kinds table run
// through the one report skeleton, one row per person after the person's
// days, from the period totals, the profile and the period's ledger sums.

#include "payroll_reports/reports.h"
#include "reports/reportrun.h"

#include <optional>

namespace pdks {

class PayrollRoutine : public ReportRoutine
{
public:
    explicit PayrollRoutine(PayrollReport report)
        : m_report(report)
    {
    }
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void personEnd(ReportRun &run, const SelectedPerson &p, const PUANTAJSONUCU &r) override;

private:
    PayrollReport m_report;
    PayPeriod m_period;
    QVariant m_start, m_end;
    std::optional<PaySources> m_sources;
    RowWriter *m_writer = nullptr;
};

template <PayrollReport R> class PayrollRoutineOf : public PayrollRoutine
{
public:
    PayrollRoutineOf()
        : PayrollRoutine(R)
    {
    }
};

using BORDRORAPORU = PayrollRoutineOf<PayrollReport::Bordro>;
using BORDRO2RAPORU = PayrollRoutineOf<PayrollReport::Bordro2>;
using DETAYLIBORDRORAPORU = PayrollRoutineOf<PayrollReport::Detailed>;
using BORDROZARFRAPORU = PayrollRoutineOf<PayrollReport::Envelope>;
using FAZLAMESAIRAPORU = PayrollRoutineOf<PayrollReport::Overtime>;
using FAZLAMESAIZARFRAPORU = PayrollRoutineOf<PayrollReport::OvertimeEnvelope>;
using DERUBORDRORAPORU = PayrollRoutineOf<PayrollReport::Customer>;
using DERUKISISELBORDRORAPORU = PayrollRoutineOf<PayrollReport::CustomerPersonal>;

// Registers the payroll report routines, the ledger lists among them, with
// the routine registry (once).
void registerPayrollRoutines();

} // namespace pdks
