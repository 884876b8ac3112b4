#pragma once

// The customer payslip "Ilsa Maaş Raporu": the text payslip's block (one
// KISISELBORDRO row per person, lines ended by CR alone) with the customer's
// overtime rewrite on two-punch days, an hourly wage of a fixed 225 hours a
// month and the customer's count of days not employed.

#include "payroll_reports/pay.h"
#include "payroll_reports/sources.h"
#include "reports/reportrun.h"
#include "reports/textblock.h"

#include <array>
#include <optional>

namespace pdks {

// The customer's overtime rewrite of one computed day. On a day of exactly two
// punches whose overtime of type 1 (whole minutes m) plus the carried fraction
// is above 2 minutes, the overtime becomes floor((m + carry) / 1.2), the
// fraction left over is carried on, the exit moves earlier by what was taken
// off the day (an exit that would move before midnight stays at 00:00 of its
// day) and DONEMFM1 is lowered by m + carry less the new overtime. Any other
// day is left as it is and the carry kept. Answers whether the day changed.
bool rewriteCustomerOvertime(PUANTAJSONUCU &r, double &carry);

// The pay figures of the customer payslip.
struct CustomerPayslipPay
{
    double MAAS = 0;           // as stored
    Currency D, H;             // daily and hourly wage (H = salary / 225)
    std::array<double, 3> R{}; // hourly rates of overtime 1..3
    Currency NORMAL, DEVAMSIZKESINTI, UCRETSIZIZINKESINTI, EKSIKKESINTI, AVANS, EKODEME;
    std::array<Currency, 3> FM{}; // overtime pay from the (lowered) period totals
    Currency HAKEDIS;             // rounded by the profile's step
};
// A person without a profile (nullptr) gets the salary and zero elsewhere.
// The employment test is the run's (before the person's days).
CustomerPayslipPay customerPayslipPay(const PayPeriod &period, const PayPerson &person,
                                      const ProfileRecord *profile, const PeriodTotals &t,
                                      const PayLedgers &ledgers);

// The lines of the payslip block (without their line ends).
namespace CustomerPayslip {

QString longRule();  // 114 characters
QString shortRule(); // 65 dashes
// The person line; the cuts of the name, card and registration number are
// narrower when the period starts on a holiday day of the person.
QString personLine(const PUANTAJSONUCU &first);
QString columnTitles(bool holidayStart);
// The day's line and a line for each further pair of punches.
QStringList dayLines(const PUANTAJSONUCU &r);
// The totals line (DONEMFM1 as a summed total: rounded to whole minutes).
QString totalsLine(const PeriodTotals &t);
QStringList dayCountLines(const PeriodTotals &t);
// From the first short rule to the signature line.
QStringList payLines(const CustomerPayslipPay &pay);
// An amount as "#,##0.00" right-aligned in 15 characters.
QString amount15(double value);
QString amount15(Currency value);

} // namespace CustomerPayslip

class ILSAMAASRAPORU : public ReportRoutine
{
public:
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void person(ReportRun &run, const SelectedPerson &p) override;
    void rewriteDay(ReportRun &run, const SelectedPerson &p, PUANTAJSONUCU &r) override;
    void day(ReportRun &run, const SelectedPerson &p, const PUANTAJSONUCU &r) override;
    void personEnd(ReportRun &run, const SelectedPerson &p, const PUANTAJSONUCU &r) override;

private:
    PayPeriod m_period;
    std::optional<PaySources> m_sources;
    RowWriter *m_writer = nullptr;
    TextBlock m_block{TextBlock::Cr};
    bool m_headed = false;
    double m_carry = 0; // starts again at 0 for each person
};

} // namespace pdks
