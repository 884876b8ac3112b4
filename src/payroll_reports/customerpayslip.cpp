/*
 * Rewrites a payslip day's type-1 overtime for ILSAMAASRAPORU, keeping the leftover fraction in
 * m_carry from one day to the next; person() clears that carry once the base class has handled the
 * person.
 */
#include "payroll_reports/customerpayslip.h"

#include <algorithm>
#include <cmath>

namespace pdks {

bool rewriteCustomerOvertime(PUANTAJSONUCU &r, double &carry)
{
    // Example: m=10, carry 0.5 gives x=10.5, paid 8.75, now 8 and carry 0.75; an exit at 17:30
    // becomes 17:28, DONEMFM1 drops by 2.5 and fm1 becomes 480 seconds.
    const qint64 m = wholeMinutes(r.fm1);
    const double x = double(m) + carry;
    if (r.VT_HAREKETSAYISI != 2 || !(x > 2))
        return false;
    const double paid = x / 1.2;
    const qint64 now = qint64(std::floor(paid));
    carry = paid - double(now);

    // The exit moves earlier by what the day loses, never past midnight of
    // its own day.
    Moment &exit = r.hareketler[1];
    const qint64 day = dayOf(exit);
    const qint64 minute = (exit - day * SECONDS_PER_DAY) / 60;
    exit = day * SECONDS_PER_DAY + std::max<qint64>(0, minute - m + now) * 60;

    r.totals[DONEMFM1] -= x - double(now);
    r.fm1 = now * 60;
    return true;
}

void ILSAMAASRAPORU::person(ReportRun &run, const SelectedPerson &p)
{
    KISISELBORDRORAPORU::person(run, p);
    m_carry = 0;
}

void ILSAMAASRAPORU::rewriteDay(ReportRun &, const SelectedPerson &, PUANTAJSONUCU &r)
{
    rewriteCustomerOvertime(r, m_carry);
}

} // namespace pdks
