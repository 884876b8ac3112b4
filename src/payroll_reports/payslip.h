#pragma once

// The text payslip "Kişisel Bordro" (KISISELBORDRO) and the overtime voucher
// "Mesai Pusulası" (MESAIPUSULASI): per person one block (slipblock.h) of the
// person's days, the period totals and the pay lines, one row each. A person
// outside the period is passed over before the days; every other person gets
// a block, with zero amounts when there is no salary profile.

#include "payroll_reports/pay.h"
#include "payroll_reports/slipblock.h"
#include "payroll_reports/sources.h"
#include "reports/reportrun.h"

#include <optional>

namespace pdks {

// The overtime hour rates R1..R3: H x Kn (Kn in single precision) when the
// profile pays by rate, otherwise the profile's amounts per hour.
std::array<Currency, 3> overtimeHourRates(const ProfileRecord &profile, Currency H);

// The payslip's figures: the detailed payroll's three deductions and normal
// pay, overtime with single-precision factors.
struct PayslipPay
{
    double MAAS = 0; // as stored, also without a profile
    Currency D, H;
    std::array<Currency, 3> R{};
    Currency NORMAL, DEVAMSIZKESINTI, UCRETSIZIZINKESINTI, EKSIKKESINTI, AVANS, EKODEME;
    std::array<Currency, 3> FM{};
    Currency HAKEDIS;
};
// Where a payslip's pay may depart from the envelope listing's: the hours of
// a month behind the hourly wage and the count of days not employed.
struct PayslipRule
{
    double hoursAMonth = 0; // 0: the profile's AYLIKPUANTAJ
    DaysRule days = DaysRule::Payroll;
};
// For a person inside the period (the run tests it before the days).
PayslipPay payslipPay(const PayPeriod &period, const PayPerson &person,
                      const ProfileRecord *profile, const PeriodTotals &t,
                      const PayLedgers &ledgers, const PayslipRule &rule = {});
// From the short rule after the day counts to the short rule after "Hakediş".
QStringList payslipPayLines(const PayslipPay &p);

// The voucher's figures: overtime of type 1 paid net of the period's missing
// time (negative when the missing time is more), type 2 as it is, type 3 not
// at all; no normal pay.
struct VoucherPay
{
    double MAAS = 0;
    std::array<Currency, 2> R{};
    Currency EKSIKKESINTI, FM1, FM2, HAKEDIS;
};
VoucherPay voucherPay(const PayPerson &person, const ProfileRecord *profile, const PeriodTotals &t,
                      const PayLedgers &ledgers);
// From "Maaş" to the short rule after "Hakediş".
QStringList voucherPayLines(const VoucherPay &p);

// The run of a slip: the block grows day by day; after the person's last day
// the closing part and the pay lines end it and it becomes the person's row.
class SlipRoutine : public ReportRoutine
{
public:
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void person(ReportRun &run, const SelectedPerson &p) override;
    void day(ReportRun &run, const SelectedPerson &p, const PUANTAJSONUCU &r) override;
    void personEnd(ReportRun &run, const SelectedPerson &p, const PUANTAJSONUCU &r) override;

protected:
    SlipRoutine(SlipKind kind, const char *table)
        : m_kind(kind)
        , m_table(QString::fromLatin1(table))
        , m_block(kind)
    {
    }
    // The person's pay lines from the period totals.
    virtual QStringList payLines(const SelectedPerson &p, const PeriodTotals &t) = 0;

    const PayPeriod &period() const { return m_period; }
    PaySources &sources() { return *m_sources; }

private:
    SlipKind m_kind;
    QString m_table;
    SlipBlock m_block;
    PayPeriod m_period;
    std::optional<PaySources> m_sources;
    RowWriter *m_rows = nullptr;
};

class KISISELBORDRORAPORU : public SlipRoutine
{
public:
    KISISELBORDRORAPORU()
        : KISISELBORDRORAPORU(SlipKind::Payslip, {})
    {
    }

protected:
    // A payslip of the same table with other totals and pay rules.
    KISISELBORDRORAPORU(SlipKind kind, const PayslipRule &rule)
        : SlipRoutine(kind, "KISISELBORDRO")
        , m_rule(rule)
    {
    }
    QStringList payLines(const SelectedPerson &p, const PeriodTotals &t) override;

private:
    PayslipRule m_rule;
};

class MESAIPUSULASIRAPORU : public SlipRoutine
{
public:
    MESAIPUSULASIRAPORU()
        : SlipRoutine(SlipKind::Voucher, "MESAIPUSULASI")
    {
    }

protected:
    QStringList payLines(const SelectedPerson &p, const PeriodTotals &t) override;
};

inline const QString PAYSLIP_TITLE = QStringLiteral("Kişisel Bordro");
inline const QString VOUCHER_TITLE = QStringLiteral("Mesai Pusulası");

} // namespace pdks
