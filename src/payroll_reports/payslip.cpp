/*
 * Computes the pay part of the two text slips, the personal payslip and the overtime voucher,
 * turns it into text lines with fixed labels, and drives their report runs. payslipPay takes its
 * deductions, normal pay and overtime from detailedPay, on wages that a PayslipRule may adjust.
 * voucherPay builds its own figures from overtimeAmounts, on type-1 overtime net of the missing
 * time. SlipRoutine needs begin before any person, since begin sets the period, the pay sources
 * and the row writer. Then for each person, person clears the block, day appends each day, and
 * personEnd closes the block with the subclass's pay lines and writes it as one row.
 */
#include "payroll_reports/payslip.h"

namespace pdks {

namespace {

// The label and the amount are joined with no separator; the labels carry their own padding, so
// the amounts line up in one column.
QString labelled(const char *label, const QString &amount)
{
    return QString::fromUtf8(label) + amount;
}

} // namespace

std::array<Currency, 3> overtimeHourRates(const ProfileRecord &profile, Currency H)
{
    std::array<Currency, 3> R{};
    for (int n = 0; n < 3; ++n) {
        // ORANKULLAN 1 pays by rate: the factor (Kn + 100) / 100 is narrowed to float before it
        // multiplies H, so H 50.00 and Kn 100 give 100.00. Any other value takes the profile's
        // fixed amount per hour, rounded to currency.
        if (profile.ORANKULLAN == 1)
            R[n] =
                Currency::round(H.toDouble() * double(float((profile.FMKATSAYI[n] + 100) / 100)));
        else
            R[n] = Currency::round(profile.FMTUTAR[n]);
    }
    return R;
}

PayslipPay payslipPay(const PayPeriod &period, const PayPerson &person,
                      const ProfileRecord *profile, const PeriodTotals &t,
                      const PayLedgers &ledgers, const PayslipRule &rule)
{
    PayslipPay p;
    p.MAAS = person.MAAS;
    if (!profile)
        return p;
    Wages w = wagesOf(person.MAAS, *profile);
    // A nonzero hoursAMonth replaces only the hourly wage. The daily wage stays the profile's, and
    // the overtime rates below follow the replaced H.
    if (rule.hoursAMonth != 0)
        w.H = Currency::round(person.MAAS / rule.hoursAMonth);
    p.D = w.D;
    p.H = w.H;
    p.R = overtimeHourRates(*profile, w.H);
    // The deductions, normal pay and overtime are the envelope listing's
    // (single-precision factors), on these wages and days not employed.
    const auto d = detailedPay(period, person, *profile, w, rule.days, t, ledgers);
    // When detailedPay returns nothing, the wages and rates stay filled and every amount stays 0.
    if (!d)
        return p;
    p.EKSIKKESINTI = d->BORCTUTAR;
    p.DEVAMSIZKESINTI = d->DEVAMSIZGUNTUTAR;
    p.UCRETSIZIZINKESINTI = d->UCRETSIZIZINTUTAR;
    // The missing-work deduction is taken out of the normal pay here and is also shown on its own
    // line.
    p.NORMAL = d->NORMALTUTAR - d->BORCTUTAR;
    p.FM = d->FMTUTAR;
    p.AVANS = d->AVANS;
    p.EKODEME = d->EKODEME;
    p.HAKEDIS = d->HAKEDIS;
    return p;
}

QStringList payslipPayLines(const PayslipPay &p)
{
    const QString rule = slipShortRule();
    return {
        rule,
        labelled("Maaş              :", slipAmount(p.MAAS)),
        labelled("Günlük Birim Ücret:", slipAmount(p.D)),
        labelled("Saatlik Ücret     :", slipAmount(p.H)),
        labelled("FM1 Saat Ücreti   :", slipAmount(p.R[0])),
        labelled("FM2 Saat Ücreti   :", slipAmount(p.R[1])),
        labelled("FM3 Saat Ücreti   :", slipAmount(p.R[2])),
        rule,
        labelled("Normal Tutar      :", slipAmount(p.NORMAL)),
        labelled("Devamsız Kesintisi:", slipAmount(p.DEVAMSIZKESINTI)) +
            labelled("  Ücrtsz İzin Ks:", slipAmount(p.UCRETSIZIZINKESINTI)),
        labelled("Eksik Çalışma Kes.:", slipAmount(p.EKSIKKESINTI)),
        labelled("Avans             :", slipAmount(p.AVANS)) +
            labelled("         Eködeme:", slipAmount(p.EKODEME)),
        labelled("FM1 Tutar         :", slipAmount(p.FM[0])) +
            labelled("       FM2 Tutar:", slipAmount(p.FM[1])) +
            labelled("  FM3 Tutar:", slipAmount(p.FM[2])),
        labelled("Hakediş...........:", slipAmount(p.HAKEDIS)),
        rule,
    };
}

VoucherPay voucherPay(const PayPerson &person, const ProfileRecord *profile, const PeriodTotals &t,
                      const PayLedgers &ledgers)
{
    VoucherPay v;
    v.MAAS = person.MAAS;
    if (!profile)
        return v;
    const Wages w = wagesOf(person.MAAS, *profile);
    const auto R = overtimeHourRates(*profile, w.H);
    v.R = {R[0], R[1]};
    const double B = t[DONEMBORC];
    // B is in minutes, so the deduction is B x H / 60: 90 minutes at H 40.00 give 60.00.
    v.EKSIKKESINTI = Currency::round(B * (w.H.toDouble() / 60.0));
    // Overtime of type 1 less the missing time; the totals line keeps both whole.
    PeriodTotals net = t;
    // With 120 minutes of type-1 overtime and 30 minutes missing, the copy pays 90 minutes; the
    // caller's totals are left untouched.
    net[DONEMFM1] = t[DONEMFM1] - B;
    const auto fm = overtimeAmounts(net, *profile, w.H, FactorForm::Single);
    v.FM1 = fm[0];
    v.FM2 = fm[1];
    // The missing time is not subtracted again here, because it is already out of FM1. Type-3
    // overtime and normal pay take no part in HAKEDIS.
    v.HAKEDIS = profileRounded(v.FM1 + v.FM2 - ledgers.AVANS + ledgers.EKODEME, *profile);
    return v;
}

QStringList voucherPayLines(const VoucherPay &p)
{
    const QString rule = slipShortRule();
    return {
        labelled("Maaş              :", slipAmount(p.MAAS)),
        labelled("FM1 Saat Ücreti   :", slipAmount(p.R[0])),
        labelled("FM2 Saat Ücreti   :", slipAmount(p.R[1])),
        rule,
        labelled("Eksik Çalışma Kes.:", slipAmount(p.EKSIKKESINTI)),
        labelled("FM1 Tutar         :", slipAmount(p.FM1)) +
            labelled("           FM2 Tutar:", slipAmount(p.FM2)),
        labelled("Hakediş...........:", slipAmount(p.HAKEDIS)),
        rule,
    };
}

// --- The runs

ReportShape SlipRoutine::shape(const ReportCriteria &) const
{
    return perPersonTotalsShape(m_table, m_table);
}

void SlipRoutine::begin(ReportRun &run)
{
    m_period = PayPeriod{run.criteria().start, run.criteria().end};
    // The slips sum only advances and extra payments for each person; the other deductions are not
    // loaded.
    m_sources.emplace(run.pdks(), m_period, PaySources::AdvancesAndExtras);
    // Each slip row has the single column SATIR, which holds the whole block.
    m_rows = &run.writer({QStringLiteral("SATIR")});
}

void SlipRoutine::person(ReportRun &, const SelectedPerson &)
{
    // Discards whatever the block still holds, so that day() finds it empty and writes the heading
    // on the person's first day.
    m_block.take();
}

void SlipRoutine::day(ReportRun &, const SelectedPerson &, const PUANTAJSONUCU &r)
{
    // Each block starts with the person's own heading on the period's first day.
    if (m_block.isEmpty())
        m_block.heading(r);
    m_block.day(r);
}

void SlipRoutine::personEnd(ReportRun &, const SelectedPerson &p, const PUANTAJSONUCU &r)
{
    m_block.closing(r.totals);
    // The closing part must be added before finish, which appends the pay lines after it.
    m_block.finish(payLines(p, r.totals));
    m_rows->add({m_block.take()});
}

QStringList KISISELBORDRORAPORU::payLines(const SelectedPerson &p, const PeriodTotals &t)
{
    // profileOf may give nullptr; payslipPay then fills only MAAS and leaves every other figure 0.
    const ProfileRecord *profile = sources().profileOf(p);
    return payslipPayLines(
        payslipPay(period(), payPerson(p), profile, t, sources().ledgers(p.DOSYANO), m_rule));
}

QStringList MESAIPUSULASIRAPORU::payLines(const SelectedPerson &p, const PeriodTotals &t)
{
    const ProfileRecord *profile = sources().profileOf(p);
    // A missing profile gives a voucher with only MAAS filled.
    return voucherPayLines(voucherPay(payPerson(p), profile, t, sources().ledgers(p.DOSYANO)));
}

} // namespace pdks
