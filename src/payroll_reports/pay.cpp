/*
 * Prices a person's period for the payroll reports from the period totals, the salary and the hire
 * and leave dates, a profile and the ledger sums. wagesOf derives the hourly wage H and the daily
 * wage D, daysNotEmployed counts the days outside employment under a DaysRule, overtimeAmounts
 * prices the three overtime minute totals, and profileRounded applies the profile's rounding.
 * BORDROHESAPLA and bordro2Pay share payrollFigures and differ through PayrollForm; detailedPay,
 * overtimePay and customerPay build their own breakdowns. A person hired after the period or gone
 * before it yields nullopt, but payrollFigures, detailedPay and customerPay first return empty
 * figures when there is no profile.
 */
#include "payroll_reports/pay.h"

#include <cmath>

namespace pdks {

namespace {

// The per-minute wage: 20.00 an hour gives 0.333… a minute.
double per60(Currency H)
{
    return H.toDouble() / 60.0;
}

// The period totals the pay reads, by their letters.
struct Letters
{
    // U unpaid excuse days, A absent days, B owed minutes, UL unpaid excuse minutes, PU and PUL
    // paid excuse days and minutes.
    double U, A, B, UL, PU, PUL;
    explicit Letters(const PeriodTotals &t)
        : U(t[DONEMUCRETSIZMCGUN])
        , A(t[DONEMDEVAMSIZGUN])
        , B(t[DONEMBORC])
        , UL(t[DONEMUCRETSIZMCSURE])
        , PU(t[DONEMUCRETLIMCGUN])
        , PUL(t[DONEMUCRETLIMCSURE])
    {
    }
};

// An exact comparison: true only when the unpaid excuse days equal the period's length, and then
// the normal pay stays 0.
bool everyDayUnpaid(const Letters &x, const PayPeriod &period)
{
    return x.U == double(period.L());
}

// The payroll and the payroll (2) are one computation apart from these: how
// the N days not employed enter the deduction, whether overtime is paid, and
// whether the net pay of a salary of 0 is rounded.
enum class PayrollForm {
    Payroll, // N x D in double precision; overtime; every net pay rounded
    Payroll2 // N daily wages summed exactly (may differ by a unit); no
             // overtime; a salary of 0 not rounded
};

// The figures of both: nothing for a person with a profile outside the
// period, every amount 0 for a person without a profile.
struct PayrollFigures
{
    double salary = 0;
    int N = 0;
    Currency NORMAL;
    std::array<Currency, 3> FM{};
    Currency AVANS, EKODEME, BORC, HAKEDIS;
};

std::optional<PayrollFigures> payrollFigures(const PayPeriod &period, const PayPerson &person,
                                             const ProfileRecord *profile, const PeriodTotals &t,
                                             const PayLedgers &ledgers, PayrollForm form)
{
    PayrollFigures f;
    // Without a profile every figure is 0, and this happens before the period check, so even a
    // person outside the period gets zero figures.
    if (!profile)
        return f;
    if (outsidePeriod(person, period))
        return std::nullopt;
    const Letters x(t);
    const Wages w = wagesOf(person.MAAS, *profile);
    f.salary = w.salary;
    f.AVANS = ledgers.AVANS;
    f.EKODEME = ledgers.EKODEME;
    f.N = daysNotEmployed(person, period, *profile, DaysRule::Payroll);
    const double D = w.D.toDouble();
    // N x D as a double product for the payroll, or as an exact integer product of units for the
    // payroll (2).
    const double ND = form == PayrollForm::Payroll
                          ? f.N * D
                          : Currency::fromUnits(qint64(f.N) * w.D.units).toDouble();
    // One rounding over the whole sum: unpaid days, absent days weighted by BULUNMAMAKATSAYISI,
    // owed minutes, days not employed and unpaid minutes.
    f.BORC = Currency::round(x.U * D + (x.A * profile->BULUNMAMAKATSAYISI) * D + x.B * per60(w.H) +
                             ND + x.UL * per60(w.H));
    // For the payroll (2) the overtime stays 0.
    if (form == PayrollForm::Payroll)
        f.FM = overtimeAmounts(t, *profile, w.H, FactorForm::Currency);
    if (!everyDayUnpaid(x, period))
        f.NORMAL = Currency::round(w.salary) - f.BORC;
    f.HAKEDIS = f.NORMAL + f.FM[0] + f.FM[1] + f.FM[2] - f.AVANS + f.EKODEME;
    // The payroll always rounds by the profile; the payroll (2) skips the rounding only when MAAS
    // is 0.
    if (form == PayrollForm::Payroll || person.MAAS != 0)
        f.HAKEDIS = profileRounded(f.HAKEDIS, *profile);
    return f;
}

} // namespace

bool outsidePeriod(const PayPerson &p, const PayPeriod &period)
{
    // An invalid date counts as no limit on that side.
    return (p.ISEGIRISTARIHI.isValid() && p.ISEGIRISTARIHI > period.E) ||
           (p.ISTENCIKISTARIHI.isValid() && p.ISTENCIKISTARIHI < period.S);
}

// Hire days run from the period start to the hire date, and leave days from the leave date to the
// end. Example: a 30-day period starting on the 1st with hire on the 11th gives 10 days.
int daysNotEmployed(const PayPerson &p, const PayPeriod &period, const ProfileRecord &profile,
                    DaysRule rule)
{
    const int L = period.L();
    const bool hireInside = p.ISEGIRISTARIHI.isValid() && p.ISEGIRISTARIHI > period.S;
    const bool leaveInside = p.ISTENCIKISTARIHI.isValid() && p.ISTENCIKISTARIHI < period.E;
    const bool bothInside = hireInside && leaveInside;
    // The 31- and 28-day corrections of a flag set to 1.
    auto corrected = [L, rule](int days, bool with31) {
        if (L == 31 && with31)
            return days - 1;
        if (L == 28 && rule != DaysRule::Transfer)
            return days + 2;
        return days;
    };

    int n = 0;
    if (hireInside) {
        int hire = int(period.S.daysTo(p.ISEGIRISTARIHI));
        // When both dates fall inside the period, only the Detailed rule corrects the hire days,
        // and without the 31-day step.
        if (profile.ISBASI_VARSA_CALISILAN_GUNU_DIKKATE_AL == 1) {
            if (!bothInside)
                hire = corrected(hire, true);
            else if (rule == DaysRule::Detailed)
                hire = corrected(hire, false);
        }
        n += hire;
    }
    if (leaveInside) {
        const bool flag = profile.ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL == 1;
        // Leaving on the 20th of a 30-day period gives 10.
        const int fromDayOfMonth = L - p.ISTENCIKISTARIHI.day();
        int leave;
        if (!flag)
            leave = fromDayOfMonth;
        else if (rule == DaysRule::Customer || rule == DaysRule::Transfer)
            leave = corrected(fromDayOfMonth, true);
        else
            leave = corrected(int(p.ISTENCIKISTARIHI.daysTo(period.E)), true);
        n += leave;
    }
    return n;
}

// A zero divisor leaves H or D at its default. Example: MAAS 4500 with AYLIKPUANTAJ 225 gives H
// 20.00, and with HESAPDONEMIGUNSAYISI 30 gives D 150.00.
Wages wagesOf(double MAAS, const ProfileRecord &profile)
{
    Wages w;
    w.salary = MAAS;
    if (profile.AYLIKPUANTAJ != 0)
        w.H = Currency::round(MAAS / profile.AYLIKPUANTAJ);
    if (profile.HESAPDONEMIGUNSAYISI != 0)
        w.D = Currency::round(MAAS / profile.HESAPDONEMIGUNSAYISI);
    return w;
}

std::array<Currency, 3> overtimeAmounts(const PeriodTotals &t, const ProfileRecord &profile,
                                        Currency H, FactorForm form)
{
    static constexpr Donem minutes[3] = {DONEMFM1, DONEMFM2, DONEMFM3};
    std::array<Currency, 3> out{};
    for (int n = 0; n < 3; ++n) {
        const double M = t[minutes[n]];
        // With ORANKULLAN 1 the factor is 1 + percent/100, e.g. FMKATSAYI 50 gives K 1.5, and 90
        // minutes at H 20.00 gives 45.00. The factor is rounded as currency or passed through
        // float, according to the form; the Double form keeps it unchanged.
        if (profile.ORANKULLAN == 1) {
            const double pct = profile.FMKATSAYI[n];
            double K = (pct + 100) / 100;
            if (form == FactorForm::Currency)
                K = Currency::round(K).toDouble();
            else if (form == FactorForm::Single)
                K = double(float((pct + 100) / 100));
            out[n] = Currency::round(M * (per60(H) * K));
        } else {
            // Otherwise a fixed hourly amount is used: 30.00 an hour for 90 minutes gives 45.00.
            const Currency perHour = Currency::round(profile.FMTUTAR[n]);
            out[n] = Currency::round(M * (perHour.toDouble() / 60.0));
        }
    }
    return out;
}

std::optional<BordroPay> BORDROHESAPLA(const PayPeriod &period, const PayPerson &person,
                                       const ProfileRecord *profile, const PeriodTotals &t,
                                       const PayLedgers &ledgers)
{
    const auto f = payrollFigures(period, person, profile, t, ledgers, PayrollForm::Payroll);
    if (!f)
        return std::nullopt;
    return BordroPay{.MAAS = f->salary,
                     .NORMAL = f->NORMAL,
                     .FM = f->FM,
                     .AVANS = f->AVANS,
                     .EKODEME = f->EKODEME,
                     .BORC = f->BORC,
                     .HAKEDIS = f->HAKEDIS};
}

std::optional<Bordro2Pay> bordro2Pay(const PayPeriod &period, const PayPerson &person,
                                     const ProfileRecord *profile, const PeriodTotals &t,
                                     const PayLedgers &ledgers)
{
    const auto f = payrollFigures(period, person, profile, t, ledgers, PayrollForm::Payroll2);
    if (!f)
        return std::nullopt;
    Bordro2Pay pay{.MAAS = f->salary,
                   .BORCTUTAR = f->BORC,
                   .AVANS = f->AVANS,
                   .EKODEME = f->EKODEME,
                   .HAKEDIS = f->HAKEDIS};
    // Without a profile the result is returned before UCRETLIGUNTOPLAMI is set.
    if (!profile)
        return pay;
    // The remainder of the missing minutes by the excuse deduction unit (stored
    // as 1, so it is 0); a zero unit or zero hours a day add nothing.
    double part = 0;
    const double unit = std::nearbyint(double(profile->MAZERETKESINTISI));
    if (unit != 0 && profile->GUNLUKPUANTAJ != 0) {
        const double m = std::fmod(std::nearbyint(t[DONEMBORC]), unit);
        part = m / (60 * profile->GUNLUKPUANTAJ);
    }
    // Paid days are counted against a fixed 30, whatever the period's length.
    pay.UCRETLIGUNTOPLAMI = float(30 - (f->N + part));
    return pay;
}

std::optional<DetailedPay> detailedPay(const PayPeriod &period, const PayPerson &person,
                                       const ProfileRecord *profile, const PeriodTotals &t,
                                       const PayLedgers &ledgers, DetailedForm form)
{
    // Without a profile an empty DetailedPay is returned, even for a person outside the period.
    if (!profile)
        return DetailedPay{};
    return detailedPay(period, person, *profile, wagesOf(person.MAAS, *profile),
                       form == DetailedForm::Detailed ? DaysRule::Detailed : DaysRule::Payroll, t,
                       ledgers);
}

std::optional<DetailedPay> detailedPay(const PayPeriod &period, const PayPerson &person,
                                       const ProfileRecord &profile, const Wages &w, DaysRule days,
                                       const PeriodTotals &t, const PayLedgers &ledgers)
{
    DetailedPay pay;
    pay.MAAS = w.salary;
    pay.AVANS = ledgers.AVANS;
    pay.EKODEME = ledgers.EKODEME;
    if (outsidePeriod(person, period))
        return std::nullopt;
    const int N = daysNotEmployed(person, period, profile, days);
    const Letters x(t);
    const double D = w.D.toDouble();
    // Each deduction is rounded on its own, and paid excuse leave is priced but never subtracted.
    pay.BORCTUTAR = Currency::round(x.B * per60(w.H));
    pay.DEVAMSIZGUNTUTAR = Currency::round((x.A * profile.BULUNMAMAKATSAYISI) * D);
    pay.UCRETSIZIZINTUTAR = Currency::round(x.U * D + x.UL * per60(w.H));
    pay.UCRETLIIZINTUTAR = Currency::round(x.PU * D + x.PUL * per60(w.H));
    pay.FMTUTAR = overtimeAmounts(t, profile, w.H, FactorForm::Single);
    Currency normal;
    if (!everyDayUnpaid(x, period)) {
        const Currency less = Currency::round(w.salary) - pay.BORCTUTAR - pay.DEVAMSIZGUNTUTAR -
                              pay.UCRETSIZIZINTUTAR;
        // The days not employed are taken from the already rounded remainder and rounded again.
        normal = Currency::round(less.toDouble() - N * D);
    }
    pay.HAKEDIS =
        normal + pay.FMTUTAR[0] + pay.FMTUTAR[1] + pay.FMTUTAR[2] - pay.AVANS + pay.EKODEME;
    pay.HAKEDIS = profileRounded(pay.HAKEDIS, profile);
    // NORMALTUTAR adds the owed-minutes amount back, so it shows the pay before that deduction.
    pay.NORMALTUTAR = normal + pay.BORCTUTAR;
    return pay;
}

std::optional<OvertimePay> overtimePay(const PayPeriod &period, const PayPerson &person,
                                       const ProfileRecord *profile, const PeriodTotals &t,
                                       OvertimeForm form)
{
    // Unlike the others, the period is checked first, so a person outside it gets nullopt even
    // without a profile.
    if (outsidePeriod(person, period))
        return std::nullopt;
    OvertimePay pay;
    if (!profile)
        return pay;
    const Wages w = wagesOf(person.MAAS, *profile);
    pay.MAAS = w.salary;
    pay.FMTUTAR = overtimeAmounts(t, *profile, w.H, FactorForm::Double);
    pay.ODENECEKMESAITUTARI = pay.FMTUTAR[0] + pay.FMTUTAR[1] + pay.FMTUTAR[2];
    pay.ODENECEKMESAITUTARI = profileRounded(
        pay.ODENECEKMESAITUTARI, *profile,
        form == OvertimeForm::Envelope ? Remainder::EveryAmount : Remainder::PositiveOnly);
    return pay;
}

std::optional<CustomerPay> customerPay(const PayPeriod &period, const PayPerson &person,
                                       const ProfileRecord *profile, const PeriodTotals &t,
                                       const PayLedgers &ledgers)
{
    CustomerPay pay;
    const Letters x(t);
    // The hour texts are filled whether or not there is a profile.
    pay.FM1SAAT = t.metin(DONEMFM1);
    pay.FM2SAAT = t.metin(DONEMFM2);
    pay.BORCSAAT = summedMinutesText(x.B + x.UL);
    int N = 0;
    if (profile) {
        const Wages w = wagesOf(person.MAAS, *profile);
        pay.MAAS = w.salary;
        pay.AVANS = ledgers.AVANS;
        pay.DIGERKESINTI = ledgers.DIGERKESINTI;
        pay.EKODEME = ledgers.EKODEME;
        // Checked only when there is a profile, and after the ledger amounts are set.
        if (outsidePeriod(person, period))
            return std::nullopt;
        N = daysNotEmployed(person, period, *profile, DaysRule::Customer);
        const double D = w.D.toDouble();
        // Owed minutes and unpaid excuse minutes, priced at the per-minute wage.
        pay.BORC = Currency::round(x.B * per60(w.H) + x.UL * per60(w.H));
        const auto fm = overtimeAmounts(t, *profile, w.H, FactorForm::Currency);
        pay.FM1 = fm[0];
        pay.FM2 = fm[1];
        if (!everyDayUnpaid(x, period))
            pay.NORMAL = Currency::round(
                w.salary - (x.U * D + (x.A * profile->BULUNMAMAKATSAYISI) * D + N * D));
        pay.HAKEDIS = pay.NORMAL + pay.FM1 + pay.FM2 - pay.AVANS - pay.DIGERKESINTI[0] -
                      pay.DIGERKESINTI[1] + pay.EKODEME - pay.BORC;
        pay.HAKEDIS = profileRounded(pay.HAKEDIS, *profile);
    }
    pay.TOPLAMKAZANC = pay.NORMAL + pay.FM1 + pay.FM2;
    pay.TOPLAMKESINTI = pay.AVANS + pay.DIGERKESINTI[0] + pay.DIGERKESINTI[1];
    // Counted against a fixed 30: with A 1, U 2 and N 3, the result is 24; without a profile N
    // stays 0.
    pay.UCRETLIGUNSAYISI = 30 - (x.A + x.U + N);
    return pay;
}

QString summedMinutesText(double minutes)
{
    // A NaN or infinite total shows as 0; any other total is rounded to the nearest whole minute.
    return minutesTotalText(std::isfinite(minutes) ? std::llround(minutes) : 0);
}

Currency profileRounded(Currency X, const ProfileRecord &p, Remainder mode)
{
    // A rounding value of 0 turns rounding off.
    if (p.YUVARLANACAKDEGER == 0)
        return X;
    return TUTARYUVARLA(X, p.YUVARLANACAKDEGER, p.YUVARLAMANOKTA, mode);
}

} // namespace pdks
