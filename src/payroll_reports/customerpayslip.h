#pragma once

// The customer payslip "Ilsa Maaş Raporu": the text payslip (payslip.h, one
// KISISELBORDRO row per person) with the customer's overtime rewrite on
// two-punch days, an hourly wage of a fixed 225 hours a month and the
// customer's count of days not employed.

#include "payroll_reports/payslip.h"

namespace pdks {

// The customer's overtime rewrite of one computed day. On a day of exactly two
// punches whose overtime of type 1 (whole minutes m) plus the carried fraction
// is above 2 minutes, the overtime becomes floor((m + carry) / 1.2), the
// fraction left over is carried on, the exit moves earlier by what was taken
// off the day (an exit that would move before midnight stays at 00:00 of its
// day) and DONEMFM1 is lowered by m + carry less the new overtime. Any other
// day is left as it is and the carry kept. Answers whether the day changed.
bool rewriteCustomerOvertime(PUANTAJSONUCU &r, double &carry);

// The customer pays a month as 225 hours, whatever the profile says, and
// counts the leave side of the days not employed from the day of the month.
inline constexpr PayslipRule CUSTOMER_PAYSLIP_RULE{225, DaysRule::Customer};

class ILSAMAASRAPORU : public KISISELBORDRORAPORU
{
public:
    ILSAMAASRAPORU()
        : KISISELBORDRORAPORU(SlipKind::CustomerPayslip, CUSTOMER_PAYSLIP_RULE)
    {
    }
    void person(ReportRun &run, const SelectedPerson &p) override;
    // Before the day's lines, so the lowered FM1 goes on into the later
    // days' totals.
    void rewriteDay(ReportRun &run, const SelectedPerson &p, PUANTAJSONUCU &r) override;

private:
    double m_carry = 0; // starts again at 0 for each person
};

} // namespace pdks
