#include "payroll_reports/customerpayslip.h"

#include "common/timefmt.h"
#include "reports/timesheet.h"

#include <algorithm>
#include <cmath>

namespace pdks {

namespace {

using B = TextBlock;

// The customer pays a month as 225 hours, whatever the profile says.
constexpr double CUSTOMER_HOURS_A_MONTH = 225;

QString dashes(int n)
{
    return QString(n, QLatin1Char('-'));
}

// Punch n (1..10) of the day as HH:MM; blank past the day's punches.
QString punchCell(const PUANTAJSONUCU &r, int n)
{
    return n <= r.VT_HAREKETSAYISI && n <= 10 ? B::punch(r.hareketler[size_t(n - 1)])
                                              : B::BLANK_CELL;
}

// The unpaid excuse time before the excuse name: "hh:mm " when there is one.
QString unpaidPrefix(const PUANTAJSONUCU &r)
{
    const QString u = r.VT_UCRETSIZMCSURE();
    if (u.isEmpty() || u == QLatin1String("00:00:00"))
        return {};
    return u.left(5) + QLatin1Char(' ');
}

QString amountText(double value)
{
    return (QString(20, QLatin1Char(' ')) + formatAmount(value + 0.0)).right(15);
}

} // namespace

bool rewriteCustomerOvertime(PUANTAJSONUCU &r, double &carry)
{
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

CustomerPayslipPay customerPayslipPay(const PayPeriod &period, const PayPerson &person,
                                      const ProfileRecord *profile, const PeriodTotals &t,
                                      const PayLedgers &ledgers)
{
    CustomerPayslipPay pay;
    pay.MAAS = person.MAAS;
    if (!profile)
        return pay;
    const double salary = person.MAAS;
    pay.H = Currency::round(salary / CUSTOMER_HOURS_A_MONTH);
    pay.D = wagesOf(salary, *profile).D;
    const double H = pay.H.toDouble(), D = pay.D.toDouble();
    for (int n = 0; n < 3; ++n)
        pay.R[size_t(n)] = profile->ORANKULLAN == 1
                               ? H * double(float((profile->FMKATSAYI[size_t(n)] + 100) / 100))
                               : Currency::round(profile->FMTUTAR[size_t(n)]).toDouble();
    pay.AVANS = ledgers.AVANS;
    pay.EKODEME = ledgers.EKODEME;

    const double U = t[DONEMUCRETSIZMCGUN], A = t[DONEMDEVAMSIZGUN], B = t[DONEMBORC],
                 UL = t[DONEMUCRETSIZMCSURE];
    const int N = daysNotEmployed(person, period, *profile, DaysRule::Customer);
    pay.EKSIKKESINTI = Currency::round(B * H / 60);
    pay.DEVAMSIZKESINTI = Currency::round(D * (profile->BULUNMAMAKATSAYISI * A));
    pay.UCRETSIZIZINKESINTI = Currency::round(U * D + UL * H / 60);
    pay.FM = overtimeAmounts(t, *profile, pay.H, FactorForm::Single);
    if (U != double(period.L())) {
        const Currency less = Currency::round(salary) - pay.EKSIKKESINTI - pay.DEVAMSIZKESINTI -
                              pay.UCRETSIZIZINKESINTI;
        pay.NORMAL = Currency::round(less.toDouble() - N * D);
    }
    pay.HAKEDIS = pay.NORMAL + pay.FM[0] + pay.FM[1] + pay.FM[2] - pay.AVANS + pay.EKODEME;
    if (profile->YUVARLANACAKDEGER != 0)
        pay.HAKEDIS =
            TUTARYUVARLA(pay.HAKEDIS, profile->YUVARLANACAKDEGER, profile->YUVARLAMANOKTA);
    return pay;
}

namespace CustomerPayslip {

QString longRule()
{
    QString s = dashes(15);
    for (int i = 0; i < 9; ++i)
        s += QLatin1Char('+') + dashes(7);
    return s + QLatin1Char('+') + dashes(26);
}

QString shortRule()
{
    return dashes(65);
}

QString personLine(const PUANTAJSONUCU &first)
{
    const bool holiday = first.VT_TATILMI != 0;
    return QStringLiteral("AD SOYAD:") + B::padCut(first.VT_ADSOYAD, 20, holiday ? 30 : 40) +
           QStringLiteral(" KART NUMARASI:") + B::padCut(first.VT_KARTNO, 13, holiday ? 10 : 15) +
           QStringLiteral("SİCİL NUMARASI:") + B::padCut(first.VT_SICILNO, 13, holiday ? 10 : 15);
}

QString columnTitles(bool holidayStart)
{
    const QString titles = QStringLiteral("  TARİH        | GİRİŞ | ÇIKIŞ | TOPLAM| NORMAL|  VHT  |"
                                          "  BORC |  FM1  |  FM2  |  FM3  |");
    return holidayStart ? titles : titles + QLatin1Char(' ');
}

QStringList dayLines(const PUANTAJSONUCU &r)
{
    const DayKind kind = dayKind(r);
    const bool punched = kind == DayKind::Punched || kind == DayKind::HolidayPunched;
    const bool working = kind == DayKind::Punched;
    const bool holiday = kind == DayKind::HolidayPunched || kind == DayKind::HolidayNoPunch;
    const bool borcShown = working || kind == DayKind::HolidayNoPunch || kind == DayKind::Absent;
    const QString &blank = B::BLANK_CELL;

    QStringList cells{B::date(r.day)};
    if (punched)
        cells << punchCell(r, 1) << punchCell(r, 2);
    else
        cells << (kind == DayKind::Absent ? B::ABSENT_PAIR : B::EMPTY_PAIR);
    cells << (punched ? B::time0(r.toplam) : blank) << (working ? B::time0(r.normal) : blank)
          << (holiday ? B::time(r.vht) : blank) << (borcShown ? B::time0(r.borc) : blank);
    for (qint64 fm : {r.fm1, r.fm2, r.fm3})
        cells << (punched ? B::time0(fm) : blank);
    const QString excuse = B::padCut(r.VT_MAZERET, 25, 25);
    QStringList lines{cells.join(B::SEP) + QStringLiteral(" |") +
                      (punched ? unpaidPrefix(r) : QString()) + excuse};

    const QString noExcuse(25, QLatin1Char(' '));
    for (int entry = 3; entry <= 9 && r.VT_HAREKETSAYISI > entry - 1; entry += 2) {
        QStringList more{B::BLANK_DATE, punchCell(r, entry), punchCell(r, entry + 1)};
        for (int i = 0; i < 7; ++i)
            more << blank;
        lines << more.join(B::SEP) + QStringLiteral(" |") + noExcuse;
    }
    return lines;
}

QString totalsLine(const PeriodTotals &t)
{
    // The texts are neither cut nor filled: a total of 1000 hours or more
    // moves the later bars to the right.
    QString s = QStringLiteral("               |       |       |");
    for (Donem d : {DONEMTOPLAM, DONEMNORMAL, DONEMVHT, DONEMBORC, DONEMFM1, DONEMFM2, DONEMFM3})
        s += (d == DONEMFM1 ? summedMinutesText(t[d]) : t.metin(d)) + QStringLiteral(" |");
    return s + t.metin(DONEMUCRETSIZMCSURE);
}

QStringList dayCountLines(const PeriodTotals &t)
{
    return TimesheetLayout::dayCountLines(t);
}

QString amount15(double value)
{
    return amountText(value);
}

QString amount15(Currency value)
{
    // To cents, halves away from zero, before the double is formatted.
    const qint64 u = value.units;
    const qint64 cents = u >= 0 ? (u + 50) / 100 : -((-u + 50) / 100);
    return amountText(double(cents) / 100.0);
}

QStringList payLines(const CustomerPayslipPay &pay)
{
    const auto L = [](const char *label) { return QString::fromUtf8(label); };
    return {
        shortRule(),
        L("Maaş              :") + amount15(pay.MAAS),
        L("Günlük Birim Ücret:") + amount15(pay.D),
        L("Saatlik Ücret     :") + amount15(pay.H),
        L("FM1 Saat Ücreti   :") + amount15(pay.R[0]),
        L("FM2 Saat Ücreti   :") + amount15(pay.R[1]),
        L("FM3 Saat Ücreti   :") + amount15(pay.R[2]),
        shortRule(),
        L("Normal Tutar      :") + amount15(pay.NORMAL),
        L("Devamsız Kesintisi:") + amount15(pay.DEVAMSIZKESINTI) + L("  Ücrtsz İzin Ks:") +
            amount15(pay.UCRETSIZIZINKESINTI),
        L("Eksik Çalışma Kes.:") + amount15(pay.EKSIKKESINTI),
        L("Avans             :") + amount15(pay.AVANS) + L("         Eködeme:") +
            amount15(pay.EKODEME),
        L("FM1 Tutar         :") + amount15(pay.FM[0]) + L("       FM2 Tutar:") +
            amount15(pay.FM[1]) + L("  FM3 Tutar:") + amount15(pay.FM[2]),
        L("Hakediş...........:") + amount15(pay.HAKEDIS),
        shortRule(),
        QString(61, QLatin1Char(' ')) + L("İmza"),
    };
}

} // namespace CustomerPayslip

// --- The report

ReportShape ILSAMAASRAPORU::shape(const ReportCriteria &) const
{
    ReportShape s;
    s.table = QStringLiteral("KISISELBORDRO");
    s.templateName = QStringLiteral("KISISELBORDRO");
    s.course = ReportShape::PerPersonDay;
    s.employment = ReportShape::SkipBefore;
    s.listed = ReportShape::NoListedRows;
    s.zeroTotalsPerPerson = true;
    return s;
}

void ILSAMAASRAPORU::begin(ReportRun &run)
{
    m_period = PayPeriod{run.criteria().start, run.criteria().end};
    m_sources.emplace(run.pdks(), m_period, PaySources::AdvancesAndExtras);
    m_writer = &run.writer({QStringLiteral("SATIR")});
}

void ILSAMAASRAPORU::person(ReportRun &, const SelectedPerson &)
{
    m_block.clear();
    m_headed = false;
    m_carry = 0;
}

void ILSAMAASRAPORU::rewriteDay(ReportRun &, const SelectedPerson &, PUANTAJSONUCU &r)
{
    rewriteCustomerOvertime(r, m_carry);
}

void ILSAMAASRAPORU::day(ReportRun &, const SelectedPerson &, const PUANTAJSONUCU &r)
{
    if (!m_headed) {
        const QString rule = CustomerPayslip::longRule();
        m_block.line(CustomerPayslip::personLine(r))
            .line(rule)
            .line(CustomerPayslip::columnTitles(r.VT_TATILMI != 0))
            .line(rule);
        m_headed = true;
    }
    for (const QString &l : CustomerPayslip::dayLines(r))
        m_block.line(l);
}

void ILSAMAASRAPORU::personEnd(ReportRun &, const SelectedPerson &p, const PUANTAJSONUCU &r)
{
    const QString rule = CustomerPayslip::longRule();
    m_block.line(rule).line(CustomerPayslip::totalsLine(r.totals)).line(rule);
    for (const QString &l : CustomerPayslip::dayCountLines(r.totals))
        m_block.line(l);
    const PayPerson who{p.value(QStringLiteral("MAAS")).toDouble(), p.ISEGIRISTARIHI,
                        p.ISTENCIKISTARIHI};
    const ProfileRecord *profile =
        m_sources->profile(p.value(QStringLiteral("MAASTANIMI")).toLongLong());
    const CustomerPayslipPay pay =
        customerPayslipPay(m_period, who, profile, r.totals, m_sources->ledgers(p.DOSYANO));
    for (const QString &l : CustomerPayslip::payLines(pay))
        m_block.line(l);
    m_block.append(QString(32, QLatin1Char(' ')));
    m_writer->add({m_block.take()});
    m_headed = false;
}

} // namespace pdks
