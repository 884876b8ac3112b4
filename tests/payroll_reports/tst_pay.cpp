// The pay computation on plain inputs: every worked example of the payroll
// rules, to the fourth decimal.

#include "support/testenv.h"

#include "payroll_reports/customerpayslip.h"
#include "payroll_reports/pay.h"

#include <initializer_list>
#include <utility>

using namespace pdks;

namespace {

// Reads an ISO date such as "2026-03-05". A text that does not match the format gives an invalid
// QDate, which the tests below also use on purpose as "no date" for hire or leave.
QDate d(const char *text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd"));
}

// Builds period totals from (key, minutes or days) pairs. If a key is listed twice, the later
// value wins, because the loop assigns in order.
PeriodTotals totals(std::initializer_list<std::pair<Donem, double>> values)
{
    PeriodTotals t;
    // Zeroing first makes every total the list does not name read as 0, so each test sets only the
    // inputs its example needs.
    t.zeroAll();
    for (const auto &[k, v] : values)
        t[k] = v;
    // Called after all values are set, so whatever texts the totals carry are built from the final
    // numbers and not from the zeros.
    t.rebuildTexts();
    return t;
}

// A profile whose wages come out as H = salary / hours and D = salary / days.
ProfileRecord profile(double hoursAMonth = 150, int periodDays = 30)
{
    // With the defaults, a salary of 1500 gives H = 1500 / 150 = 10 and D = 1500 / 30 = 50, the
    // wages most examples below start from. ORANKULLAN 1 selects overtime by rate: the overtime
    // cases show that 0 and 2 pay by the FMTUTAR amount per hour instead. The two factors are 1
    // unless a test overrides them.
    ProfileRecord p;
    p.AYLIKPUANTAJ = hoursAMonth;
    p.GUNLUKPUANTAJ = 7.5;
    p.HESAPDONEMIGUNSAYISI = periodDays;
    p.ORANKULLAN = 1;
    p.BULUNMAMAKATSAYISI = 1;
    p.MAZERETKESINTISI = 1;
    return p;
}

// Against the profile's 30-day period, these three months are one day longer, equal and two days
// shorter. The day-count cases depend on exactly that difference.
const PayPeriod march{d("2026-03-01"), d("2026-03-31")};    // 31 days
const PayPeriod april{d("2026-04-01"), d("2026-04-30")};    // 30 days
const PayPeriod february{d("2026-02-01"), d("2026-02-28")}; // 28 days

// Both amounts pass through Currency::round, so they are already at four decimals, as ledger
// totals are. Every other ledger field keeps its default.
PayLedgers ledgers(double avans, double ekodeme)
{
    PayLedgers l;
    l.AVANS = Currency::round(avans);
    l.EKODEME = Currency::round(ekodeme);
    return l;
}

// Currency's text always has four decimals, a point and no thousands separator, so "0.0000" is
// zero and "2467.5000" a half.
QString amount(Currency c)
{
    return c.text();
}

} // namespace

// Qt's test data columns and QFETCH need these types to be registered as metatypes. Without these
// declarations the _data slots would not compile.
Q_DECLARE_METATYPE(pdks::DaysRule)
Q_DECLARE_METATYPE(pdks::Remainder)
Q_DECLARE_METATYPE(pdks::FactorForm)
Q_DECLARE_METATYPE(pdks::PayPeriod)

class tst_pay : public QObject
{
    Q_OBJECT

private slots:
    // Currency keeps four decimals and breaks exact ties towards the even last digit. Values that
    // are not exact ties round to the nearest value as usual.
    void currencyRoundsTiesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // 1/32 and 3/32 are exact binary fractions, so they are real ties.
        QTest::newRow("tie down to even") << 0.03125 << "0.0312";
        QTest::newRow("tie up to even") << 0.09375 << "0.0938";
        QTest::newRow("negative tie") << -0.03125 << "-0.0312";
        // The fifth decimal alone decides here, because 22.50004 is below the half-way point and
        // 22.50006 above it. Neither is a tie.
        QTest::newRow("below a tie") << 22.50004 << "22.5000";
        QTest::newRow("above a tie") << 22.50006 << "22.5001";
        // 333.3333… has no tie, so it is simply cut at the fourth decimal.
        QTest::newRow("third") << 1000.0 / 3 << "333.3333";
    }
    void currencyRoundsTiesToEven()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        // The value is rounded once, and the text is compared so that the fourth decimal is
        // checked exactly, not within a floating tolerance.
        QCOMPARE(Currency::round(value).text(), expected);
    }

    // The cases show the rule: take the remainder of the amount over the step. A remainder above
    // the point goes up to the next multiple; one equal to or below the point goes down. Examples:
    // 234.56 with step 1 has remainder 0.56 > 0.5, giving 235; 103 with step 5 has remainder 3 >
    // 2.5, giving 105; 102 has remainder 2, giving 100.
    void tutarYuvarla_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("point");
        QTest::addColumn<Remainder>("mode");
        QTest::addColumn<QString>("expected");
        // PositiveOnly leaves amounts below zero as they are. EveryAmount rounds them too, moving
        // -7 to -5, towards zero.
        const Remainder pos = Remainder::PositiveOnly, every = Remainder::EveryAmount;
        QTest::newRow("above the point goes up") << 234.56 << 1.0 << 0.5 << pos << "235.0000";
        QTest::newRow("equal to the point goes down") << 234.5 << 1.0 << 0.5 << pos << "234.0000";
        QTest::newRow("below the point goes down") << 234.4999 << 1.0 << 0.5 << pos << "234.0000";
        // With point 0, any remainder at all rounds up: 231.0001 has remainder 1.0001, so it goes
        // to 235. An exact multiple such as 230 stays.
        QTest::newRow("step 5 point 0 up") << 231.0001 << 5.0 << 0.0 << pos << "235.0000";
        QTest::newRow("a multiple stays") << 230.0 << 5.0 << 0.0 << pos << "230.0000";
        QTest::newRow("thousands by the same rule")
            << 98765.56 << 1.0 << 0.5 << pos << "98766.0000";
        QTest::newRow("thousands down") << 98765.5 << 1.0 << 0.5 << pos << "98765.0000";
        QTest::newRow("negative stays, point 0.5") << -10.0 << 1.0 << 0.5 << pos << "-10.0000";
        QTest::newRow("negative stays, point 0") << -10.0 << 1.0 << 0.0 << pos << "-10.0000";
        QTest::newRow("negative fraction stays") << -10.75 << 1.0 << 0.5 << pos << "-10.7500";
        QTest::newRow("step 0: no rounding") << 234.5678 << 0.0 << 0.5 << pos << "234.5678";
        // A step of 1e-7 is below the six decimals a step may have, so it acts like a step of 0
        // and nothing is rounded.
        QTest::newRow("step 0 at six decimals") << 234.5678 << 1e-7 << 0.0 << pos << "234.5678";
        QTest::newRow("step 5 point 2.5, 103") << 103.0 << 5.0 << 2.5 << pos << "105.0000";
        QTest::newRow("step 5 point 2.5, 102") << 102.0 << 5.0 << 2.5 << pos << "100.0000";
        QTest::newRow("zero stays") << 0.0 << 5.0 << 2.5 << pos << "0.0000";
        QTest::newRow("zero stays, every amount") << 0.0 << 5.0 << 2.5 << every << "0.0000";
        QTest::newRow("-7 unchanged") << -7.0 << 5.0 << 2.5 << pos << "-7.0000";
        QTest::newRow("-7 towards zero, every amount") << -7.0 << 5.0 << 2.5 << every << "-5.0000";
        QTest::newRow("positive, every amount") << 103.0 << 5.0 << 2.5 << every << "105.0000";
        // A step of six decimals: the remainder is exact there, the result
        // is again four decimals.
        QTest::newRow("six-decimal step") << 10.0 << 0.333333 << 0.0 << pos << "10.3333";
        // 7.15 is 28 steps of 0.25 (7.00) plus a remainder of 0.15. Against point 0.1 it goes up
        // to 7.25; against point 0.2 it goes down to 7.00.
        QTest::newRow("step 0.25 point 0.1") << 7.15 << 0.25 << 0.1 << pos << "7.2500";
        QTest::newRow("step 0.25 point 0.2") << 7.15 << 0.25 << 0.2 << pos << "7.0000";
    }
    void tutarYuvarla()
    {
        QFETCH(double, amount);
        QFETCH(double, step);
        QFETCH(double, point);
        QFETCH(Remainder, mode);
        QFETCH(QString, expected);
        // TUTARYUVARLA takes a Currency, so the double is rounded to four decimals first, as it is
        // for stored amounts.
        QCOMPARE(TUTARYUVARLA(Currency::round(amount), step, point, mode).text(), expected);
    }

    // With flag 0, the hire side counts the days before the hire date (the 5th gives 4). The leave
    // side counts the period's length less the leave date's day of month (31 - 20 = 11, 28 - 20 =
    // 8, 30 - 20 = 10). With flag 1, the payroll rule moves the hire count by 30 less the period
    // length (4 - 1 = 3 in March, 4 + 2 = 6 in February) and counts the days after leave with the
    // same shift (11 - 1 = 10, 8 + 2 = 10). The customer rule's leave count is 30 less the day of
    // month, so 10 every time.
    void daysNotEmployed_data()
    {
        QTest::addColumn<QDate>("S");
        QTest::addColumn<QDate>("E");
        QTest::addColumn<QDate>("hire");
        QTest::addColumn<QDate>("leave");
        QTest::addColumn<int>("hireFlag");
        QTest::addColumn<int>("leaveFlag");
        QTest::addColumn<DaysRule>("rule");
        QTest::addColumn<int>("N");
        const QDate none;
        const DaysRule pay = DaysRule::Payroll, det = DaysRule::Detailed, cus = DaysRule::Customer;
        const QDate m1 = march.S, m31 = march.E, a1 = april.S, a30 = april.E, f1 = february.S,
                    f28 = february.E;
        // Hire on the 5th, no leave date.
        QTest::newRow("hire 5th, flag 0, 31")
            << m1 << m31 << d("2026-03-05") << none << 0 << 0 << pay << 4;
        QTest::newRow("hire 5th, flag 0, 30")
            << a1 << a30 << d("2026-04-05") << none << 0 << 0 << pay << 4;
        QTest::newRow("hire 5th, flag 0, 28")
            << f1 << f28 << d("2026-02-05") << none << 0 << 0 << pay << 4;
        QTest::newRow("hire 5th, flag 1, 31")
            << m1 << m31 << d("2026-03-05") << none << 1 << 0 << pay << 3;
        QTest::newRow("hire 5th, flag 1, 30")
            << a1 << a30 << d("2026-04-05") << none << 1 << 0 << pay << 4;
        QTest::newRow("hire 5th, flag 1, 28")
            << f1 << f28 << d("2026-02-05") << none << 1 << 0 << pay << 6;
        QTest::newRow("hire 5th, flag 1, 28, detailed")
            << f1 << f28 << d("2026-02-05") << none << 1 << 0 << det << 6;
        QTest::newRow("hire 5th, flag 1, 31, customer")
            << m1 << m31 << d("2026-03-05") << none << 1 << 0 << cus << 3;
        // A hire date on the start day, or a leave date on the end day, leaves nothing to count.
        // No month shift is applied then, so the result is 0, not -1.
        QTest::newRow("hire on the start") << m1 << m31 << m1 << none << 1 << 1 << pay << 0;
        // Hired before the period, leave on the 20th.
        QTest::newRow("leave 20th, flag 0, 31")
            << m1 << m31 << d("2025-01-01") << d("2026-03-20") << 0 << 0 << pay << 11;
        QTest::newRow("leave 20th, flag 1, 31")
            << m1 << m31 << d("2025-01-01") << d("2026-03-20") << 0 << 1 << pay << 10;
        QTest::newRow("leave 20th, flag 1, 28")
            << f1 << f28 << none << d("2026-02-20") << 0 << 1 << pay << 10;
        QTest::newRow("leave 20th, flag 0, 28")
            << f1 << f28 << none << d("2026-02-20") << 0 << 0 << pay << 8;
        QTest::newRow("leave 20th, flag 1, 30")
            << a1 << a30 << none << d("2026-04-20") << 0 << 1 << pay << 10;
        QTest::newRow("leave 20th, flag 0, 30")
            << a1 << a30 << none << d("2026-04-20") << 0 << 0 << pay << 10;
        QTest::newRow("leave on the end") << m1 << m31 << none << m31 << 1 << 1 << pay << 0;
        // Hire on the 5th and leave on the 20th, both flags 1.
        QTest::newRow("both inside, 31, payroll")
            << m1 << m31 << d("2026-03-05") << d("2026-03-20") << 1 << 1 << pay << 14;
        QTest::newRow("both inside, 31, detailed")
            << m1 << m31 << d("2026-03-05") << d("2026-03-20") << 1 << 1 << det << 14;
        QTest::newRow("both inside, 28, payroll")
            << f1 << f28 << d("2026-02-05") << d("2026-02-20") << 1 << 1 << pay << 14;
        QTest::newRow("both inside, 28, detailed")
            << f1 << f28 << d("2026-02-05") << d("2026-02-20") << 1 << 1 << det << 16;
        QTest::newRow("both inside, 30, detailed")
            << a1 << a30 << d("2026-04-05") << d("2026-04-20") << 1 << 1 << det << 14;
        QTest::newRow("both inside, flags 0, 31")
            << m1 << m31 << d("2026-03-05") << d("2026-03-20") << 0 << 0 << pay << 15;
        // A period from the 15th to the 14th (31 days), leave on the 20th.
        const QDate s15 = d("2026-01-15"), e14 = d("2026-02-14"), l20 = d("2026-01-20");
        // In a period from the 15th to the 14th, flag 0 still gives 31 - 20 = 11. Flag 1 on the
        // payroll rule counts the 25 days from 21 January to 14 February, less one for the 31-day
        // length, giving 24. The customer rule gives 30 - 20 = 10.
        QTest::newRow("15th-14th, flag 0") << s15 << e14 << none << l20 << 0 << 0 << pay << 11;
        QTest::newRow("15th-14th, flag 1, payroll")
            << s15 << e14 << none << l20 << 0 << 1 << pay << 24;
        QTest::newRow("15th-14th, flag 1, customer")
            << s15 << e14 << none << l20 << 0 << 1 << cus << 10;
        QTest::newRow("31-day month, flag 1, customer")
            << m1 << m31 << none << d("2026-03-20") << 0 << 1 << cus << 10;
        QTest::newRow("28-day month, flag 1, customer")
            << f1 << f28 << none << d("2026-02-20") << 0 << 1 << cus << 10;
        // The leave side of flag 0 counts from the day of the month even where
        // that is not the days after the leave date.
        QTest::newRow("20th-5th, flag 0") << d("2026-03-20") << d("2026-04-05") << none
                                          << d("2026-03-28") << 0 << 0 << pay << -11;
    }
    void daysNotEmployed()
    {
        QFETCH(QDate, S);
        QFETCH(QDate, E);
        QFETCH(QDate, hire);
        QFETCH(QDate, leave);
        QFETCH(int, hireFlag);
        QFETCH(int, leaveFlag);
        QFETCH(DaysRule, rule);
        QFETCH(int, N);
        ProfileRecord p = profile();
        p.ISBASI_VARSA_CALISILAN_GUNU_DIKKATE_AL = hireFlag;
        p.ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL = leaveFlag;
        // The salary of 0 in PayPerson plays no part in the day count. Only the dates, the two
        // flags in the profile and the rule decide it.
        QCOMPARE(pdks::daysNotEmployed(PayPerson{0, hire, leave}, PayPeriod{S, E}, p, rule), N);
    }

    // For the rate rows, H = salary / 150: 1500 gives 10, so 90 minutes at 50 % are 1.5 h x 10 x
    // 1.5 = 22.5. With 9000, H is 60. At 0.127 %, 600 minutes at the exact factor 1.00127 give
    // 600.762. The Currency form rounds the factor to 1.0013 first, which gives 600.78.
    void overtimeFactors_data()
    {
        QTest::addColumn<int>("oranKullan");
        QTest::addColumn<double>("katsayi");
        QTest::addColumn<double>("salary");
        QTest::addColumn<double>("minutes");
        QTest::addColumn<FactorForm>("form");
        QTest::addColumn<QString>("expected");
        // H = salary / 150.
        QTest::newRow("rate, 50 %, 90 min")
            << 1 << 50.0 << 1500.0 << 90.0 << FactorForm::Currency << "22.5000";
        QTest::newRow("rate, 0.127 %, currency factor")
            << 1 << 0.127 << 9000.0 << 600.0 << FactorForm::Currency << "600.7800";
        QTest::newRow("rate, 0.127 %, single factor")
            << 1 << 0.127 << 9000.0 << 600.0 << FactorForm::Single << "600.7620";
        QTest::newRow("rate, 0.127 %, unrounded factor")
            << 1 << 0.127 << 9000.0 << 600.0 << FactorForm::Double << "600.7620";
        // By the amount per hour (12.50): the percentage has no effect.
        QTest::newRow("amount, ORANKULLAN 0")
            << 0 << 50.0 << 1500.0 << 90.0 << FactorForm::Currency << "18.7500";
        QTest::newRow("amount, ORANKULLAN 2")
            << 2 << 75.0 << 1500.0 << 90.0 << FactorForm::Single << "18.7500";
        // 1000 / 150 gives an H of 6.6667, and 7 / 60 x 6.6667 x 1.5 = 1.16667, shown as 1.1667.
        QTest::newRow("rate, a third of a minute's wage")
            << 1 << 50.0 << 1000.0 << 7.0 << FactorForm::Currency << "1.1667";
    }
    void overtimeFactors()
    {
        QFETCH(int, oranKullan);
        QFETCH(double, katsayi);
        QFETCH(double, salary);
        QFETCH(double, minutes);
        QFETCH(FactorForm, form);
        QFETCH(QString, expected);
        ProfileRecord p = profile();
        p.ORANKULLAN = oranKullan;
        // All three types get the same factor and the same amount, and only DONEMFM2 has minutes.
        // So a non-zero result anywhere but index 1 would mean a type read minutes other than its
        // own.
        p.FMKATSAYI = {katsayi, katsayi, katsayi};
        p.FMTUTAR = {12.5, 12.5, 12.5};
        const Wages w = wagesOf(salary, p);
        // The overtime takes H from wagesOf, so the hourly wage is already rounded to four
        // decimals before it is multiplied.
        const auto fm = overtimeAmounts(totals({{DONEMFM2, minutes}}), p, w.H, form);
        QCOMPARE(fm[0].text(), QStringLiteral("0.0000"));
        QCOMPARE(fm[1].text(), expected);
        QCOMPARE(fm[2].text(), QStringLiteral("0.0000"));
    }

    // Every deduction term, to the fourth decimal, then the net rounding.
    void bordroAllTerms()
    {
        ProfileRecord p = profile(225, 30); // H = 13.3333, D = 100
        p.BULUNMAMAKATSAYISI = 1.5;
        p.FMKATSAYI = {50, 100, 0};
        p.YUVARLANACAKDEGER = 1;
        p.YUVARLAMANOKTA = 0.5;
        // The absent-day term is 2 days x D 100 x BULUNMAMAKATSAYISI 1.5 = 300. The unpaid excuse
        // day adds one D of 100. Both then add to the minutes terms in BORC.
        const PeriodTotals t = totals({{DONEMUCRETSIZMCGUN, 1},
                                       {DONEMDEVAMSIZGUN, 2},
                                       {DONEMBORC, 45},
                                       {DONEMUCRETSIZMCSURE, 30},
                                       {DONEMFM1, 61},
                                       {DONEMFM2, 30}});
        const auto pay =
            BORDROHESAPLA(april, PayPerson{3000, d("2020-01-01"), {}}, &p, t, ledgers(250, 100.5));
        QVERIFY(pay);
        QCOMPARE(pay->MAAS, 3000.0);
        // 100 + 300 + 45 x 13.3333 / 60 + 30 x 13.3333 / 60 = 416.666625
        QCOMPARE(amount(pay->BORC), QStringLiteral("416.6666"));
        // NORMAL is the salary less all of BORC: 3000 - 416.6666.
        QCOMPARE(amount(pay->NORMAL), QStringLiteral("2583.3334"));
        QCOMPARE(amount(pay->FM[0]), QStringLiteral("20.3333")); // 61 x 0.2222216 x 1.5
        QCOMPARE(amount(pay->FM[1]), QStringLiteral("13.3333")); // 30 x 0.2222216 x 2
        QCOMPARE(amount(pay->FM[2]), QStringLiteral("0.0000"));
        QCOMPARE(amount(pay->AVANS), QStringLiteral("250.0000"));
        QCOMPARE(amount(pay->EKODEME), QStringLiteral("100.5000"));
        // 2583.3334 + 20.3333 + 13.3333 - 250 + 100.5 = 2467.5: a remainder equal
        // to the point rounds down, one above it up.
        QCOMPARE(amount(pay->HAKEDIS), QStringLiteral("2467.0000"));
        // With point 0.1, the same remainder of 0.5 is now above the point, so the net goes up to
        // 2468. A person with no hire date is paid for the whole period, just as one hired in
        // 2020.
        p.YUVARLAMANOKTA = 0.1;
        QCOMPARE(
            amount(
                BORDROHESAPLA(april, PayPerson{3000, {}, {}}, &p, t, ledgers(250, 100.5))->HAKEDIS),
            QStringLiteral("2468.0000"));
        // A step of 0 turns the net rounding off, leaving the plain sum 2467.5.
        p.YUVARLANACAKDEGER = 0;
        QCOMPARE(
            amount(
                BORDROHESAPLA(april, PayPerson{3000, {}, {}}, &p, t, ledgers(250, 100.5))->HAKEDIS),
            QStringLiteral("2467.5000"));
    }

    // Days not employed are deducted at the daily wage.
    void bordroDaysNotEmployed_data()
    {
        // The profile's D is 3000 / 30 = 100, so each expected BORC is the daysNotEmployed count
        // times 100: 3, 6, 4, 4, 11, 10 and 14 days.
        QTest::addColumn<PayPeriod>("period");
        QTest::addColumn<QDate>("hire");
        QTest::addColumn<QDate>("leave");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("borc");
        // D = 3000 / 30 = 100.
        QTest::newRow("hire 5th, 31, flag 1")
            << march << d("2026-03-05") << QDate() << 1 << "300.0000";
        QTest::newRow("hire 5th, 28, flag 1")
            << february << d("2026-02-05") << QDate() << 1 << "600.0000";
        QTest::newRow("hire 5th, 30, flag 1")
            << april << d("2026-04-05") << QDate() << 1 << "400.0000";
        QTest::newRow("hire 5th, 31, flag 0")
            << march << d("2026-03-05") << QDate() << 0 << "400.0000";
        QTest::newRow("leave 20th, 31, flag 0")
            << march << QDate() << d("2026-03-20") << 0 << "1100.0000";
        QTest::newRow("leave 20th, 31, flag 1")
            << march << QDate() << d("2026-03-20") << 1 << "1000.0000";
        QTest::newRow("both, 28, flags 1")
            << february << d("2026-02-05") << d("2026-02-20") << 1 << "1400.0000";
    }
    void bordroDaysNotEmployed()
    {
        QFETCH(PayPeriod, period);
        QFETCH(QDate, hire);
        QFETCH(QDate, leave);
        QFETCH(int, flags);
        QFETCH(QString, borc);
        ProfileRecord p = profile(150, 30);
        p.ISBASI_VARSA_CALISILAN_GUNU_DIKKATE_AL = flags;
        p.ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL = flags;
        // With no minutes, no ledgers and the same flag on both sides, BORC holds only the days
        // not employed.
        const auto pay = BORDROHESAPLA(period, PayPerson{3000, hire, leave}, &p, totals({}), {});
        QVERIFY(pay);
        QCOMPARE(amount(pay->BORC), borc);
        // NORMAL is compared with the salary rounded as a Currency, minus BORC, so the deduction
        // reaches NORMAL unchanged.
        QCOMPARE(pay->NORMAL, Currency::round(3000) - pay->BORC);
    }

    void bordroOutsideThePeriod()
    {
        ProfileRecord p = profile();
        const PayPerson later{2000, d("2026-04-01"), {}}, gone{2000, {}, d("2026-02-28")};
        // A hire date after the period's end, or a leave date before its start, gives no result
        // from every pay form when a profile is present.
        QVERIFY(!BORDROHESAPLA(march, later, &p, totals({}), {}));
        QVERIFY(!BORDROHESAPLA(march, gone, &p, totals({}), {}));
        QVERIFY(!bordro2Pay(march, later, &p, totals({}), {}));
        QVERIFY(!detailedPay(march, gone, &p, totals({}), {}, DetailedForm::Envelope));
        QVERIFY(!customerPay(march, later, &p, totals({}), {}));
        QVERIFY(!overtimePay(march, later, &p, totals({}), OvertimeForm::List));
        // Without a profile: a row of zeros, except the overtime reports, which
        // test the employment of every person.
        const auto none = BORDROHESAPLA(march, later, nullptr, totals({}), ledgers(10, 20));
        // Without a profile the person still gets a row, but every amount is zero. The ledger
        // amounts of 10 and 20 are dropped as well.
        QVERIFY(none);
        QCOMPARE(none->MAAS, 0.0);
        QCOMPARE(none->AVANS, Currency());
        QCOMPARE(none->EKODEME, Currency());
        QCOMPARE(none->HAKEDIS, Currency());
        QVERIFY(bordro2Pay(march, later, nullptr, totals({}), {}));
        QVERIFY(detailedPay(march, gone, nullptr, totals({}), {}, DetailedForm::Detailed));
        QVERIFY(customerPay(march, later, nullptr, totals({}), {}));
        QVERIFY(!overtimePay(march, later, nullptr, totals({}), OvertimeForm::List));
        QVERIFY(!overtimePay(march, gone, nullptr, totals({}), OvertimeForm::Envelope));
        // Hired on the last day, gone on the first: inside.
        QVERIFY(BORDROHESAPLA(march, PayPerson{1, march.E, march.S}, &p, totals({}), {}));
    }

    // A person without a profile after one with a profile: nothing of the
    // first person's pay reaches the second's.
    void noCarryOverToAPersonWithoutProfile()
    {
        ProfileRecord p = profile();
        p.YUVARLANACAKDEGER = 5;
        const PeriodTotals withWork =
            totals({{DONEMFM1, 120}, {DONEMBORC, 30}, {DONEMDEVAMSIZGUN, 1}});
        const PeriodTotals t2 = totals({{DONEMFM1, 60}, {DONEMDEVAMSIZGUN, 2}});
        // The first person's result has to be non-zero for the check on the second person to mean
        // anything.
        const auto first =
            BORDROHESAPLA(march, PayPerson{4500, {}, {}}, &p, withWork, ledgers(100, 50));
        QVERIFY(first && first->HAKEDIS != Currency());
        const auto second =
            BORDROHESAPLA(march, PayPerson{3000, {}, {}}, nullptr, t2, ledgers(100, 50));
        QVERIFY(second);
        // A default-constructed BordroPay gives the zeros that a profile-less result is compared
        // against, field by field.
        const BordroPay zero;
        QCOMPARE(second->MAAS, 0.0);
        QCOMPARE(second->NORMAL, zero.NORMAL);
        QVERIFY(second->FM == zero.FM);
        QCOMPARE(second->BORC, zero.BORC);
        QCOMPARE(second->HAKEDIS, zero.HAKEDIS);

        // The same profile-less inputs are run through the detailed, bordro2 and overtime forms.
        // Each must come out at zero too, including the ledger amounts.
        const auto det = detailedPay(march, PayPerson{3000, {}, {}}, nullptr, t2, ledgers(1, 2),
                                     DetailedForm::Detailed);
        QVERIFY(det);
        QCOMPARE(det->NORMALTUTAR, Currency());
        QCOMPARE(det->DEVAMSIZGUNTUTAR, Currency());
        QCOMPARE(det->AVANS, Currency());
        QVERIFY(det->FMTUTAR == zero.FM);
        const auto b2 = bordro2Pay(march, PayPerson{3000, {}, {}}, nullptr, t2, ledgers(1, 2));
        QCOMPARE(b2->UCRETLIGUNTOPLAMI, 0.0f);
        QCOMPARE(b2->HAKEDIS, Currency());
        const auto ov =
            overtimePay(march, PayPerson{3000, {}, {}}, nullptr, t2, OvertimeForm::List);
        QCOMPARE(ov->ODENECEKMESAITUTARI, Currency());
    }

    // The salary is the stored number: a fractional part counts.
    void salaryFromTheStoredNumber()
    {
        ProfileRecord p = profile(150, 30);
        const auto pay = BORDROHESAPLA(march, PayPerson{950.75, {}, {}}, &p, totals({}), {});
        QCOMPARE(pay->MAAS, 950.75);
        QCOMPARE(amount(pay->NORMAL), QStringLiteral("950.7500"));
        // 950.75 / 150 = 6.338333 and 950.75 / 30 = 31.691666, each kept at four decimals.
        QCOMPARE(amount(wagesOf(950.75, p).H), QStringLiteral("6.3383"));  // 6.338333
        QCOMPARE(amount(wagesOf(950.75, p).D), QStringLiteral("31.6917")); // 31.691666
    }

    // Zero hours a month or days a period: no wage, no crash.
    void zeroDivisors()
    {
        // Every divisor and factor that could turn minutes or days into money is 0. The wages come
        // out as 0, so each deduction and overtime term is 0 and the salary passes through whole.
        ProfileRecord p = profile(0, 0);
        p.GUNLUKPUANTAJ = 0;
        p.MAZERETKESINTISI = 0;
        p.FMKATSAYI = {50, 50, 50};
        const PeriodTotals t = totals({{DONEMBORC, 95},
                                       {DONEMDEVAMSIZGUN, 3},
                                       {DONEMUCRETSIZMCGUN, 1},
                                       {DONEMFM1, 60},
                                       {DONEMUCRETLIMCGUN, 1}});
        const PayPerson who{2000, {}, {}};
        const auto pay = BORDROHESAPLA(march, who, &p, t, {});
        QCOMPARE(pay->BORC, Currency());
        QCOMPARE(pay->FM[0], Currency());
        QCOMPARE(amount(pay->NORMAL), QStringLiteral("2000.0000"));
        const auto b2 = bordro2Pay(march, who, &p, t, {});
        // bordro2 still counts 30 paid days, even with a period of 0 days in the profile.
        QCOMPARE(b2->UCRETLIGUNTOPLAMI, 30.0f);
        QCOMPARE(amount(b2->HAKEDIS), QStringLiteral("2000.0000"));
        const auto det = detailedPay(march, who, &p, t, {}, DetailedForm::Detailed);
        QCOMPARE(det->UCRETLIIZINTUTAR, Currency());
        QCOMPARE(amount(det->HAKEDIS), QStringLiteral("2000.0000"));
        const auto cus = customerPay(march, who, &p, t, {});
        QCOMPARE(amount(cus->NORMAL), QStringLiteral("2000.0000"));
        // The customer form counts paid days as 30 less the 3 absent days and the 1 unpaid excuse
        // day. The paid excuse day is not subtracted, giving 26.
        QCOMPARE(cus->UCRETLIGUNSAYISI, 26.0);
        QCOMPARE(overtimePay(march, who, &p, t, OvertimeForm::List)->ODENECEKMESAITUTARI,
                 Currency());
    }

    // Every day a whole-day unpaid excuse: no normal pay.
    void everyDayUnpaid()
    {
        ProfileRecord p = profile(150, 30); // H 10, D 50
        p.FMKATSAYI = {50, 0, 0};
        p.YUVARLANACAKDEGER = 0;
        // With H 10 and D 50, BORC is 30 unpaid days x 50 plus 60 minutes x 10 / 60, giving 1500 +
        // 10 = 1510. FM1 is 90 minutes x 10 / 60 x 1.5 = 22.5.
        const PeriodTotals t = totals({{DONEMUCRETSIZMCGUN, 30}, {DONEMFM1, 90}, {DONEMBORC, 60}});
        const PayPerson who{1500, {}, {}};
        const auto pay = BORDROHESAPLA(april, who, &p, t, ledgers(40, 25.5));
        // April has 30 days, so every day of the period is unpaid and NORMAL is set to 0 rather
        // than 1500 - 1510.
        QCOMPARE(pay->NORMAL, Currency());
        QCOMPARE(amount(pay->HAKEDIS), QStringLiteral("8.0000")); // 22.5 - 40 + 25.5
        QCOMPARE(amount(pay->BORC), QStringLiteral("1510.0000"));
        // One day short of every day: normal pay again.
        const auto most = BORDROHESAPLA(march, who, &p, t, {});
        QCOMPARE(amount(most->NORMAL), QStringLiteral("-10.0000")); // 1500 - 1510
    }

    void bordro2_data()
    {
        // Each expected BORCTUTAR is the 5.00 of the missing minutes plus D 50 for each absent,
        // unpaid or not-employed day. HAKEDIS is the salary less BORCTUTAR, less 100, plus 20. So
        // 1500 - 5 - 100 + 20 = 1415, and 1500 - 155 - 100 + 20 = 1265.
        QTest::addColumn<PayPeriod>("period");
        QTest::addColumn<QDate>("hire");
        QTest::addColumn<double>("absent");
        QTest::addColumn<double>("unpaid");
        QTest::addColumn<float>("days");
        QTest::addColumn<QString>("borc");
        QTest::addColumn<QString>("hakedis");
        // D = 50, H = 10; 30 missing minutes (5.00) in every case, AVANS 100,
        // EKODEME 20; the overtime minutes count for nothing.
        QTest::newRow("whole period, 31 days")
            << march << QDate() << 0.0 << 0.0 << 30.0f << "5.0000"
            << "1415.0000";
        // The paid-day total is 30 for a 28-day month as well as a 31-day one. Only days not
        // employed lower it: hired on the 11th of April gives 10 days, so 20, and BORCTUTAR 10 x
        // 50 + 5 = 505.
        QTest::newRow("whole period, 28 days")
            << february << QDate() << 0.0 << 0.0 << 30.0f << "5.0000"
            << "1415.0000";
        QTest::newRow("absent and unpaid days")
            << march << QDate() << 2.0 << 1.0 << 30.0f << "155.0000"
            << "1265.0000";
        QTest::newRow("hired on the 11th of 30")
            << april << d("2026-04-11") << 0.0 << 0.0 << 20.0f << "505.0000"
            << "915.0000";
        // BORCTUTAR is 30 x 50 + 5 = 1505. The pay, however, is 0 - 100 + 20 = -80, not 1500 -
        // 1505 - 100 + 20: with every day unpaid, the normal part is 0.
        QTest::newRow("every day unpaid") << april << QDate() << 0.0 << 30.0 << 30.0f << "1505.0000"
                                          << "-80.0000";
    }
    void bordro2()
    {
        QFETCH(PayPeriod, period);
        QFETCH(QDate, hire);
        QFETCH(double, absent);
        QFETCH(double, unpaid);
        QFETCH(float, days);
        QFETCH(QString, borc);
        QFETCH(QString, hakedis);
        ProfileRecord p = profile(150, 30);
        const auto pay = bordro2Pay(period, PayPerson{1500, hire, {}}, &p,
                                    totals({{DONEMBORC, 30},
                                            {DONEMDEVAMSIZGUN, absent},
                                            {DONEMUCRETSIZMCGUN, unpaid},
                                            {DONEMFM1, 600}}),
                                    ledgers(100, 20));
        QVERIFY(pay);
        QCOMPARE(pay->UCRETLIGUNTOPLAMI, days);
        QCOMPARE(amount(pay->BORCTUTAR), borc);
        QCOMPARE(amount(pay->HAKEDIS), hakedis);
    }

    // A salary of 0 is never rounded: the extra payment stays as it is.
    void bordro2SalaryZeroIsNotRounded()
    {
        ProfileRecord p = profile(150, 30);
        p.YUVARLANACAKDEGER = 5;
        p.YUVARLAMANOKTA = 0;
        // With a salary of 0, H is 0, so the 45 missing minutes cost nothing. The net of 100.5 is
        // left unrounded even with a step of 5.
        const auto pay = bordro2Pay(march, PayPerson{0, {}, {}}, &p, totals({{DONEMBORC, 45}}),
                                    ledgers(0, 100.5));
        QCOMPARE(pay->BORCTUTAR, Currency());
        QCOMPARE(amount(pay->HAKEDIS), QStringLiteral("100.5000"));
        // A salary of 1 makes the net 101.5, and with point 0 any remainder goes up, so it becomes
        // 105.
        const auto paid =
            bordro2Pay(march, PayPerson{1, {}, {}}, &p, totals({}), ledgers(0, 100.5));
        QCOMPARE(amount(paid->HAKEDIS), QStringLiteral("105.0000"));
    }

    void detailedPaidLeaveIsShownNotDeducted()
    {
        ProfileRecord p = profile(240, 30); // H 6.25, D 50
        const PayPerson who{1500, {}, {}};
        // H = 1500 / 240 = 6.25. Paid leave shows 2 days x 50 plus 90 minutes x 6.25 / 60 = 100 +
        // 9.375. That amount is not taken from NORMALTUTAR or HAKEDIS.
        const auto with =
            detailedPay(april, who, &p, totals({{DONEMUCRETLIMCGUN, 2}, {DONEMUCRETLIMCSURE, 90}}),
                        {}, DetailedForm::Detailed);
        QCOMPARE(amount(with->UCRETLIIZINTUTAR), QStringLiteral("109.3750"));
        QCOMPARE(amount(with->HAKEDIS), QStringLiteral("1500.0000"));
        QCOMPARE(amount(with->NORMALTUTAR), QStringLiteral("1500.0000"));
    }

    void detailedDeductionsEachRounded()
    {
        // Each deduction is rounded to four decimals on its own before the sums. BORCTUTAR is 45 x
        // 13.3333 / 60 = 9.999975, which rounds to 10. The unpaid part is 100 + 31 x 13.3333 / 60.
        // Being hired on 3 April adds 2 days x 100.
        ProfileRecord p = profile(225, 30); // H 13.3333, D 100
        p.BULUNMAMAKATSAYISI = 1.5;
        p.FMKATSAYI = {0.127, 50, 100};
        const PeriodTotals t = totals({{DONEMBORC, 45},
                                       {DONEMDEVAMSIZGUN, 2},
                                       {DONEMUCRETSIZMCGUN, 1},
                                       {DONEMUCRETSIZMCSURE, 31},
                                       {DONEMFM1, 600},
                                       {DONEMFM3, 14}});
        const auto pay = detailedPay(april, PayPerson{3000, d("2026-04-03"), {}}, &p, t,
                                     ledgers(200, 50), DetailedForm::Detailed);
        QCOMPARE(amount(pay->BORCTUTAR), QStringLiteral("10.0000")); // 9.999975
        QCOMPARE(amount(pay->DEVAMSIZGUNTUTAR), QStringLiteral("300.0000"));
        QCOMPARE(amount(pay->UCRETSIZIZINTUTAR), QStringLiteral("106.8889")); // 106.8888717
        // 600 x 0.2222216 x 1.00127 (single precision: 1.0012700558)
        QCOMPARE(amount(pay->FMTUTAR[0]), QStringLiteral("133.5023"));
        QCOMPARE(amount(pay->FMTUTAR[2]), QStringLiteral("6.2222")); // 14 x 0.2222216 x 2
        // 3000 - 10 - 300 - 106.8889 - 2 x 100 = 2383.1111, plus the 10.
        QCOMPARE(amount(pay->NORMALTUTAR), QStringLiteral("2393.1111"));
        // 2383.1111 + 133.5023 + 6.2222 - 200 + 50
        QCOMPARE(amount(pay->HAKEDIS), QStringLiteral("2372.8356"));
    }

    // The envelope listing and the detailed payroll differ only for a person
    // hired and gone inside a 28-day period with the hire-side flag set.
    void detailedAndEnvelopeDiffer_data()
    {
        QTest::addColumn<PayPeriod>("period");
        QTest::addColumn<QDate>("hire");
        QTest::addColumn<QDate>("leave");
        QTest::addColumn<int>("hireFlag");
        QTest::addColumn<int>("extraDays");
        QTest::newRow("both inside, 28, flag 1")
            << february << d("2026-02-05") << d("2026-02-20") << 1 << 2;
        QTest::newRow("both inside, 28, flag 0")
            << february << d("2026-02-05") << d("2026-02-20") << 0 << 0;
        QTest::newRow("both inside, 31, flag 1")
            << march << d("2026-03-05") << d("2026-03-20") << 1 << 0;
        QTest::newRow("hire only, 28, flag 1") << february << d("2026-02-05") << QDate() << 1 << 0;
        QTest::newRow("whole period") << february << QDate() << QDate() << 1 << 0;
    }
    void detailedAndEnvelopeDiffer()
    {
        QFETCH(PayPeriod, period);
        QFETCH(QDate, hire);
        QFETCH(QDate, leave);
        QFETCH(int, hireFlag);
        QFETCH(int, extraDays);
        // With D 50, the expected gap is extraDays x 50: 100 for the one case with two extra days,
        // and 0 elsewhere.
        ProfileRecord p = profile(150, 30); // D 50
        p.ISBASI_VARSA_CALISILAN_GUNU_DIKKATE_AL = hireFlag;
        p.ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL = 1;
        p.FMKATSAYI = {50, 50, 50};
        const PeriodTotals t = totals({{DONEMFM1, 30}, {DONEMBORC, 20}, {DONEMDEVAMSIZGUN, 1}});
        const PayPerson who{1500, hire, leave};
        const auto det = detailedPay(period, who, &p, t, ledgers(5, 6), DetailedForm::Detailed);
        const auto env = detailedPay(period, who, &p, t, ledgers(5, 6), DetailedForm::Envelope);
        QVERIFY(det && env);
        // Only NORMALTUTAR and HAKEDIS may differ between the two forms. Every other amount must
        // be equal, because the day count feeds nothing else.
        const Currency twoDays = Currency::round(extraDays * 50.0);
        QCOMPARE(env->NORMALTUTAR - det->NORMALTUTAR, twoDays);
        QCOMPARE(env->HAKEDIS - det->HAKEDIS, twoDays);
        QVERIFY(det->FMTUTAR == env->FMTUTAR);
        QCOMPARE(det->BORCTUTAR, env->BORCTUTAR);
        QCOMPARE(det->DEVAMSIZGUNTUTAR, env->DEVAMSIZGUNTUTAR);
        QCOMPARE(det->UCRETSIZIZINTUTAR, env->UCRETSIZIZINTUTAR);
        QCOMPARE(det->UCRETLIIZINTUTAR, env->UCRETLIIZINTUTAR);
        QCOMPARE(det->AVANS, env->AVANS);
        QCOMPARE(det->EKODEME, env->EKODEME);
    }

    // The customer payslip's pay is the payslip's on a month of 225 hours and
    // the customer's count of the days after a leave date.
    void customerPayslipRule()
    {
        ProfileRecord p = profile(150, 30); // H 30 on 4500 (the customer's 20), D 150
        p.ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL = 1;
        p.FMKATSAYI = {50, 0, 0};
        const PayPeriod week{d("2026-03-02"), d("2026-03-08")};
        // Gone on Thursday: three days to the week's end; the customer counts
        // 7 less the day of the month, 2.
        const PayPerson who{4500, {}, d("2026-03-05")};
        const PeriodTotals t = totals({{DONEMFM1, 60}, {DONEMBORC, 30}});
        const PayslipPay slip = payslipPay(week, who, &p, t, ledgers(0, 0));
        const PayslipPay cus = payslipPay(week, who, &p, t, ledgers(0, 0), CUSTOMER_PAYSLIP_RULE);
        QCOMPARE(amount(slip.H), QStringLiteral("30.0000"));
        // The customer rule takes H as 4500 / 225 = 20, while the payslip takes 4500 / 150 = 30. D
        // stays at 4500 / 30 in both.
        QCOMPARE(amount(cus.H), QStringLiteral("20.0000"));
        QCOMPARE(cus.D, slip.D);
        QCOMPARE(amount(cus.R[0]), QStringLiteral("30.0000"));         // 20 x 1.5
        QCOMPARE(amount(cus.EKSIKKESINTI), QStringLiteral("10.0000")); // 30 minutes at 20
        QCOMPARE(amount(cus.FM[0]), QStringLiteral("30.0000"));
        QCOMPARE(amount(slip.NORMAL), QStringLiteral("4035.0000")); // 4500 - 15 - 3 x 150
        QCOMPARE(amount(cus.NORMAL), QStringLiteral("4190.0000"));  // 4500 - 10 - 2 x 150
        // The net is 4190 plus 60 minutes x 20 / 60 x 1.5 = 30. The ledgers are zero and there is
        // no rounding step.
        QCOMPARE(amount(cus.HAKEDIS), QStringLiteral("4220.0000"));
    }

    void detailedEveryDayUnpaid()
    {
        ProfileRecord p = profile(150, 30);
        p.FMKATSAYI = {50, 0, 0};
        const auto pay =
            detailedPay(april, PayPerson{1500, {}, {}}, &p,
                        totals({{DONEMUCRETSIZMCGUN, 30}, {DONEMBORC, 30}, {DONEMFM1, 90}}),
                        ledgers(10, 3), DetailedForm::Detailed);
        // NORMALTUTAR shows the 5.00 of BORCTUTAR even though every day is unpaid. The net, 22.5 -
        // 10 + 3, does not include it.
        QCOMPARE(pay->NORMALTUTAR, pay->BORCTUTAR);
        QCOMPARE(amount(pay->BORCTUTAR), QStringLiteral("5.0000"));
        QCOMPARE(amount(pay->HAKEDIS), QStringLiteral("15.5000")); // 22.5 - 10 + 3
    }

    // H = 9000 / 150 = 60, which is 1 per minute, so the amount is the minutes x (1 + katsayi /
    // 100). The factor -100 + 100 x 103 / 60 makes 60 minutes worth exactly 103, which rounds up
    // to 105 with step 5 and point 2.5.
    void overtimeReport_data()
    {
        QTest::addColumn<double>("katsayi");
        QTest::addColumn<double>("minutes");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("point");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("envelope");
        // H = 60 (salary 9000 / 150) and by rate; FM1 only.
        QTest::newRow("0.127 % unrounded") << 0.127 << 600.0 << 0.0 << 0.0 << "600.7620"
                                           << "600.7620";
        QTest::newRow("no step: plain sum") << 50.0 << 61.0 << 0.0 << 2.5 << "91.5000"
                                            << "91.5000";
        QTest::newRow("103 up to 105")
            << -100 + 100.0 * 103 / 60 << 60.0 << 5.0 << 2.5 << "105.0000"
            << "105.0000";
        QTest::newRow("102 down to 100")
            << -100 + 100.0 * 102 / 60 << 60.0 << 5.0 << 2.5 << "100.0000"
            << "100.0000";
        QTest::newRow("zero stays") << 50.0 << 0.0 << 5.0 << 2.5 << "0.0000"
                                    << "0.0000";
        // A factor below -100 % makes the amount -7. The list keeps it as it is, and the envelope
        // rounds it towards zero to -5, like EveryAmount in tutarYuvarla.
        QTest::newRow("-7 below -100 %") << -100 - 100.0 * 7 / 60 << 60.0 << 5.0 << 2.5 << "-7.0000"
                                         << "-5.0000";
    }
    void overtimeReport()
    {
        QFETCH(double, katsayi);
        QFETCH(double, minutes);
        QFETCH(double, step);
        QFETCH(double, point);
        QFETCH(QString, list);
        QFETCH(QString, envelope);
        ProfileRecord p = profile(150, 30);
        p.FMKATSAYI = {katsayi, 0, 0};
        p.YUVARLANACAKDEGER = step;
        p.YUVARLAMANOKTA = point;
        const PeriodTotals t = totals({{DONEMFM1, minutes}});
        const PayPerson who{9000, {}, {}};
        const auto l = overtimePay(march, who, &p, t, OvertimeForm::List);
        const auto e = overtimePay(march, who, &p, t, OvertimeForm::Envelope);
        QCOMPARE(l->ODENECEKMESAITUTARI.text(), list);
        QCOMPARE(e->ODENECEKMESAITUTARI.text(), envelope);
        // The amounts themselves are never rounded to the step.
        QVERIFY(l->FMTUTAR == e->FMTUTAR);
    }

    // With ORANKULLAN 0, each type pays its FMTUTAR per hour: 90 x 12 / 60 = 18, 30 x 15 / 60 =
    // 7.5 and 10 x 18 / 60 = 3. The factors of 500 have no effect.
    void overtimeReportByAmounts()
    {
        ProfileRecord p = profile(150, 30);
        p.ORANKULLAN = 0;
        p.FMKATSAYI = {500, 500, 500};
        p.FMTUTAR = {12, 15, 18};
        const auto pay = overtimePay(march, PayPerson{1500, {}, {}}, &p,
                                     totals({{DONEMFM1, 90}, {DONEMFM2, 30}, {DONEMFM3, 10}}),
                                     OvertimeForm::List);
        QCOMPARE(amount(pay->FMTUTAR[0]), QStringLiteral("18.0000"));
        QCOMPARE(amount(pay->FMTUTAR[1]), QStringLiteral("7.5000"));
        QCOMPARE(amount(pay->FMTUTAR[2]), QStringLiteral("3.0000"));
        QCOMPARE(amount(pay->ODENECEKMESAITUTARI), QStringLiteral("28.5000"));
        QCOMPARE(pay->MAAS, 1500.0);
    }

    void customerExample()
    {
        // NORMAL is 1500 less 3 days x 50 for the 2 absent days and 1 unpaid day. The 120 missing
        // minutes (20.00) stay apart in BORC and only reach HAKEDIS, 1350 - 20. Paid days are 30 -
        // 3 = 27.
        ProfileRecord p = profile(150, 30); // H 10, D 50
        const auto pay = customerPay(
            april, PayPerson{1500, {}, {}}, &p,
            totals({{DONEMDEVAMSIZGUN, 2}, {DONEMUCRETSIZMCGUN, 1}, {DONEMBORC, 120}}), {});
        QVERIFY(pay);
        QCOMPARE(amount(pay->NORMAL), QStringLiteral("1350.0000"));
        QCOMPARE(amount(pay->BORC), QStringLiteral("20.0000"));
        QCOMPARE(amount(pay->TOPLAMKAZANC), QStringLiteral("1350.0000"));
        QCOMPARE(amount(pay->TOPLAMKESINTI), QStringLiteral("0.0000"));
        QCOMPARE(amount(pay->HAKEDIS), QStringLiteral("1330.0000"));
        QCOMPARE(pay->UCRETLIGUNSAYISI, 27.0);
        QCOMPARE(pay->BORCSAAT, QStringLiteral("002:00"));
        QCOMPARE(pay->FM1SAAT, QStringLiteral("000:00"));
    }

    void customerLedgersAndHours()
    {
        ProfileRecord p = profile(150, 30); // H 10, D 50
        p.FMKATSAYI = {50, 100, 200};
        const PeriodTotals t = totals({{DONEMBORC, 75},
                                       {DONEMUCRETSIZMCSURE, 15},
                                       {DONEMFM1, 90},
                                       {DONEMFM2, 30},
                                       {DONEMFM3, 600}});
        PayLedgers l = ledgers(100, 40);
        l.DIGERKESINTI = {Currency::round(25), Currency::round(12.5), Currency::round(100)};
        const auto pay = customerPay(march, PayPerson{1500, {}, {}}, &p, t, l);
        // BORC covers the 75 missing minutes and the 15 minutes of unpaid excuse, 90 minutes x 10
        // / 60 = 15, and BORCSAAT shows those 90 minutes.
        QCOMPARE(pay->BORCSAAT, QStringLiteral("001:30"));
        QCOMPARE(amount(pay->BORC), QStringLiteral("15.0000"));
        QCOMPARE(pay->FM1SAAT, QStringLiteral("001:30"));
        QCOMPARE(pay->FM2SAAT, QStringLiteral("000:30"));
        QCOMPARE(amount(pay->FM1), QStringLiteral("22.5000"));
        QCOMPARE(amount(pay->FM2), QStringLiteral("10.0000"));
        QCOMPARE(amount(pay->DIGERKESINTI[2]), QStringLiteral("100.0000"));
        // Earnings are 1500 + 22.5 + 10. The third overtime, 600 x 10 / 60 x 3 = 300, is left out.
        // Deductions are the advance of 100 plus the first two other deductions, 25 and 12.5.
        QCOMPARE(amount(pay->TOPLAMKAZANC), QStringLiteral("1532.5000"));
        QCOMPARE(amount(pay->TOPLAMKESINTI), QStringLiteral("137.5000"));
        // 1532.5 - 137.5 + 40 - 15: neither the third overtime nor the third
        // other deduction enter it.
        QCOMPARE(amount(pay->HAKEDIS), QStringLiteral("1420.0000"));
        QCOMPARE(pay->UCRETLIGUNSAYISI, 30.0);
    }

    void customerEveryDayUnpaid()
    {
        ProfileRecord p = profile(150, 30);
        p.FMKATSAYI = {50, 0, 0};
        PayLedgers l = ledgers(10, 4);
        l.DIGERKESINTI = {Currency::round(1), Currency::round(2), Currency::round(3)};
        const auto pay =
            customerPay(april, PayPerson{1500, {}, {}}, &p,
                        totals({{DONEMUCRETSIZMCGUN, 30}, {DONEMFM1, 90}, {DONEMBORC, 6}}), l);
        QCOMPARE(pay->NORMAL, Currency());
        QCOMPARE(amount(pay->HAKEDIS), QStringLiteral("12.5000")); // 22.5 - 10 - 1 - 2 + 4 - 1
        // With every day of April unpaid, NORMAL and the paid-day count are both 0. The overtime
        // and ledgers still reach the net.
        QCOMPARE(pay->UCRETLIGUNSAYISI, 0.0);
    }

    // The customer count starts from 30 whatever the period's length. A leave date takes off 30
    // less its day of month, and absent days come off after that.
    void customerPaidDays_data()
    {
        QTest::addColumn<PayPeriod>("period");
        QTest::addColumn<QDate>("leave");
        QTest::addColumn<double>("absent");
        QTest::addColumn<double>("days");
        QTest::newRow("28 days, nothing missing") << february << QDate() << 0.0 << 30.0;
        QTest::newRow("31 days, nothing missing") << march << QDate() << 0.0 << 30.0;
        QTest::newRow("leave on the 20th of 31, flag 1") << march << d("2026-03-20") << 0.0 << 20.0;
        // In the 15th-to-14th period the leave on the 20th still gives 30 - 10 = 20 days, not the
        // 25 days that actually remain in the period.
        QTest::newRow("15th-14th, leave on the 20th")
            << PayPeriod{d("2026-01-15"), d("2026-02-14")} << d("2026-01-20") << 0.0 << 20.0;
        // Leaving on the 5th gives 30 - 25 = 5 days, and 6 absent days take that to -1. The count
        // is not clamped at zero.
        QTest::newRow("below zero") << march << d("2026-03-05") << 6.0 << -1.0;
    }
    void customerPaidDays()
    {
        QFETCH(PayPeriod, period);
        QFETCH(QDate, leave);
        QFETCH(double, absent);
        QFETCH(double, days);
        ProfileRecord p = profile(150, 30);
        p.ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL = 1;
        const auto pay = customerPay(period, PayPerson{1500, {}, leave}, &p,
                                     totals({{DONEMDEVAMSIZGUN, absent}}), {});
        QCOMPARE(pay->UCRETLIGUNSAYISI, days);
    }

    void customerWithoutProfile()
    {
        const PeriodTotals t = totals(
            {{DONEMDEVAMSIZGUN, 2}, {DONEMUCRETSIZMCGUN, 1}, {DONEMBORC, 61}, {DONEMFM1, 125}});
        // A hire date after the period gives no pay here, yet a row still comes back. Without a
        // profile its amounts are zero, while the day count (30 - 2 - 1 = 27) and the hour texts
        // (125 minutes shown as 002:05, 61 as 001:01) are still filled.
        const auto pay =
            customerPay(march, PayPerson{1500, d("2026-05-01"), {}}, nullptr, t, ledgers(9, 9));
        QVERIFY(pay);
        QCOMPARE(pay->MAAS, 0.0);
        QCOMPARE(pay->HAKEDIS, Currency());
        QCOMPARE(pay->AVANS, Currency());
        QCOMPARE(pay->TOPLAMKAZANC, Currency());
        QCOMPARE(pay->UCRETLIGUNSAYISI, 27.0);
        QCOMPARE(pay->FM1SAAT, QStringLiteral("002:05"));
        QCOMPARE(pay->BORCSAAT, QStringLiteral("001:01"));
    }

    void summedMinutesText()
    {
        // 119.6 minutes show as 002:00, so the fraction is rounded before hours and minutes are
        // split. Hours take at least three digits and more when needed: 61000 minutes are 1016
        // hours and 40 minutes.
        QCOMPARE(pdks::summedMinutesText(119.6), QStringLiteral("002:00"));
        QCOMPARE(pdks::summedMinutesText(0), QStringLiteral("000:00"));
        QCOMPARE(pdks::summedMinutesText(61000), QStringLiteral("1016:40"));
    }
};

PDKS_GUILESS_TEST_MAIN(tst_pay)
#include "tst_pay.moc"
