#pragma once

// BORDROHESAPLA and its variants: one person's pay for a report period from
// the engine's period totals (after the person's last day), the person's
// salary profile and the period's ledger sums. Plain functions of their
// inputs; the report runs read the inputs and write the rows.
//
// The salary is the stored number (never read back from display text). A
// profile with no hours a month or no days a period gives no hourly or daily
// wage (0), never a division by zero.

#include "engine/puantaj.h"
#include "payroll/currency.h"
#include "payroll/profiles.h"

#include <QDate>
#include <array>
#include <optional>

namespace pdks {

// The report period S..E, both ends included.
// An amount rounded by the profile's step and point (TUTARYUVARLA); a step of
// 0 leaves it as it is.
Currency profileRounded(Currency X, const ProfileRecord &p,
                        Remainder mode = Remainder::PositiveOnly);

struct PayPeriod
{
    QDate S, E;
    int L() const { return int(S.daysTo(E)) + 1; }
};

// What the pay reads of the person's PERSONELT row.
struct PayPerson
{
    double MAAS = 0;        // as stored
    QDate ISEGIRISTARIHI;   // invalid = empty
    QDate ISTENCIKISTARIHI; // invalid = empty (still employed)
};

// The period's ledger sums of the person, live rows dated S..E.
struct PayLedgers
{
    Currency AVANS;
    Currency EKODEME;
    std::array<Currency, 3> DIGERKESINTI{};
};

// Hired after the period's end or gone before its start; an empty date never
// excludes.
bool outsidePeriod(const PayPerson &p, const PayPeriod &period);

// How the days not employed are counted: the payroll's (and the envelope
// listing's), the detailed payroll's (a hire side corrected for 28 days also
// when both dates are inside), the customer payroll's (the leave side always
// from the leave date's day of the month), the Link and Sentez transfers'
// (the customer's leave side, and no correction for 28 days).
enum class DaysRule { Payroll, Detailed, Customer, Transfer };

// N: the days of the period before the hire date and after the leave date,
// with the profile's hire-side and leave-side corrections for 31- and 28-day
// periods. For a leave-side flag other than 1 the leave side is the period
// length less the leave date's day of the month, whatever the period.
int daysNotEmployed(const PayPerson &p, const PayPeriod &period, const ProfileRecord &profile,
                    DaysRule rule = DaysRule::Payroll);

struct Wages
{
    double salary = 0; // the stored salary
    Currency H;        // hourly: salary / AYLIKPUANTAJ
    Currency D;        // daily: salary / HESAPDONEMIGUNSAYISI
};
Wages wagesOf(double MAAS, const ProfileRecord &profile);

// The three overtime factors (percent + 100) / 100: rounded to currency (the
// payroll), held in single precision (the detailed payroll) or unrounded.
enum class FactorForm { Currency, Single, Double };
// The three overtime amounts of the period totals DONEMFM1..3: by rate
// (ORANKULLAN 1: minutes x H / 60 x factor) or by the profile's amounts per
// hour (any other ORANKULLAN), each rounded to currency.
std::array<Currency, 3> overtimeAmounts(const PeriodTotals &t, const ProfileRecord &profile,
                                        Currency H, FactorForm form);

// The payroll "Bordro" (BORDRO).
struct BordroPay
{
    double MAAS = 0;
    Currency NORMAL;
    std::array<Currency, 3> FM{};
    Currency AVANS, EKODEME, BORC, HAKEDIS;
};
// Nothing: a person with a profile outside the period gets no row. Without a
// profile (nullptr) every amount is 0.
std::optional<BordroPay> BORDROHESAPLA(const PayPeriod &period, const PayPerson &person,
                                       const ProfileRecord *profile, const PeriodTotals &t,
                                       const PayLedgers &ledgers);

// The payroll (2) "Bordro (2)" (BORDRO_2): no overtime, one deduction, the
// paid days of a 30-day month.
struct Bordro2Pay
{
    double MAAS = 0;
    Currency BORCTUTAR, AVANS, EKODEME, HAKEDIS;
    float UCRETLIGUNTOPLAMI = 0;
};
std::optional<Bordro2Pay> bordro2Pay(const PayPeriod &period, const PayPerson &person,
                                     const ProfileRecord *profile, const PeriodTotals &t,
                                     const PayLedgers &ledgers);

// The detailed payroll and the envelope listing (BORDRODETAYLI): each
// deduction on its own, the paid leave shown beside them.
enum class DetailedForm { Detailed, Envelope };
struct DetailedPay
{
    double MAAS = 0;
    std::array<Currency, 3> FMTUTAR{};
    Currency EKODEME, AVANS, HAKEDIS, NORMALTUTAR, UCRETLIIZINTUTAR, UCRETSIZIZINTUTAR,
        DEVAMSIZGUNTUTAR, BORCTUTAR;
};
std::optional<DetailedPay> detailedPay(const PayPeriod &period, const PayPerson &person,
                                       const ProfileRecord *profile, const PeriodTotals &t,
                                       const PayLedgers &ledgers, DetailedForm form);
// The same figures on given wages and count of days not employed (the
// customer payslip pays a month of other hours and counts its own days).
std::optional<DetailedPay> detailedPay(const PayPeriod &period, const PayPerson &person,
                                       const ProfileRecord &profile, const Wages &w, DaysRule days,
                                       const PeriodTotals &t, const PayLedgers &ledgers);

// The overtime pay reports (FMRAPORU, FMRAPORU_ZARF): the employment test for
// every person, the amounts with unrounded factors and their rounded total.
enum class OvertimeForm { List, Envelope };
struct OvertimePay
{
    double MAAS = 0;
    std::array<Currency, 3> FMTUTAR{};
    Currency ODENECEKMESAITUTARI;
};
std::optional<OvertimePay> overtimePay(const PayPeriod &period, const PayPerson &person,
                                       const ProfileRecord *profile, const PeriodTotals &t,
                                       OvertimeForm form);

// The customer payroll (DERUBORDRO): day deductions inside the normal pay,
// the minute deductions in BORC, two overtime kinds, three other deductions.
struct CustomerPay
{
    double MAAS = 0;
    Currency NORMAL;
    double UCRETLIGUNSAYISI = 0;
    Currency FM1, FM2, AVANS;
    std::array<Currency, 3> DIGERKESINTI{};
    Currency EKODEME, BORC, TOPLAMKAZANC, TOPLAMKESINTI, HAKEDIS;
    QString FM1SAAT, FM2SAAT, BORCSAAT;
};
std::optional<CustomerPay> customerPay(const PayPeriod &period, const PayPerson &person,
                                       const ProfileRecord *profile, const PeriodTotals &t,
                                       const PayLedgers &ledgers);

// Minutes of a sum of period totals as an hour text ("###000:##00"), the
// minutes first rounded to whole ones: 90 gives "001:30".
QString summedMinutesText(double minutes);

} // namespace pdks
