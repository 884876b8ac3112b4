/*
 * Lays out the fixed-width text slips line by line. Free functions build the rules, the person
 * line, the column titles, each day's lines and the totals line. SlipBlock calls them in the order
 * heading, day for each day, closing and then finish to fill one person's block. The slip kind
 * decides which cells carry values. The voucher blanks TOPLAM, NORMAL and VHT, narrows the excuse
 * column and drops the day counts and the unpaid excuse time. The customer payslip differs from
 * the payslip only in its FM1 total.
 */
#include "payroll_reports/slipblock.h"

#include "payroll/money.h"
#include "payroll_reports/pay.h"
#include "reports/timesheet.h"

#include <cmath>

namespace pdks {

namespace {

using B = TextBlock;

// The payslips show every column, the day counts and the unpaid excuse time;
// the voucher does not.
bool fullSlip(SlipKind kind)
{
    return kind != SlipKind::Voucher;
}

// The excuse column: the name followed by blanks, cut to 25 (payslips) or 7
// (voucher).
int excuseWidth(SlipKind kind)
{
    return fullSlip(kind) ? 25 : 7;
}

// The punch of slot n (1..10), blank when the day has fewer.
QString punchCell(const PUANTAJSONUCU &r, int n)
{
    // Slot n is read only when the day has at least n punches and n is at most 10; otherwise a
    // blank cell keeps the column width.
    return n <= r.VT_HAREKETSAYISI && n <= 10 ? B::punch(r.hareketler[size_t(n - 1)])
                                              : B::BLANK_CELL;
}

// The unpaid excuse time of a day with punches, as "hh:mm " before the
// excuse name; nothing when there is none.
QString unpaidPrefix(const PUANTAJSONUCU &r)
{
    const QString t = r.VT_UCRETSIZMCSURE();
    // An empty or zero time gives no prefix; "01:30:00" becomes "01:30 ", with the seconds
    // dropped.
    if (t.isEmpty() || t == QLatin1String("00:00:00"))
        return {};
    return t.left(5) + QLatin1Char(' ');
}

} // namespace

QString slipLongRule()
{
    // 15 + 9 × 8 + 1 + 26 = 114 characters, with the '+' signs at columns 16, 24, ..., 88.
    QString s(15, QLatin1Char('-'));
    for (int i = 0; i < 9; ++i)
        s += QLatin1Char('+') + QString(7, QLatin1Char('-'));
    return s + QLatin1Char('+') + QString(26, QLatin1Char('-'));
}

QString slipShortRule()
{
    return QString(65, QLatin1Char('-'));
}

QString slipPersonLine(const PUANTAJSONUCU &first)
{
    const bool narrow = slipHolidayStart(first);
    return QStringLiteral("AD SOYAD:") + B::padCut(first.VT_ADSOYAD, 20, narrow ? 30 : 40) +
           QStringLiteral(" KART NUMARASI:") + B::padCut(first.VT_KARTNO, 13, narrow ? 10 : 15) +
           QStringLiteral("SİCİL NUMARASI:") + B::padCut(first.VT_SICILNO, 13, narrow ? 10 : 15);
}

QString slipColumnHead(SlipKind kind, bool holidayStart)
{
    QString s = fullSlip(kind)
                    ? QStringLiteral("  TARİH        | GİRİŞ | ÇIKIŞ | TOPLAM| NORMAL|  VHT  |  "
                                     "BORC |  FM1  |  FM2  |  FM3  |")
                    : QStringLiteral("  TARİH        | GİRİŞ | ÇIKIŞ |       |       |       |  "
                                     "BORC |  FM1  |  FM2  |  FM3  |");
    if (!holidayStart)
        s += QLatin1Char(' ');
    return s;
}

QStringList slipDayLines(SlipKind kind, const PUANTAJSONUCU &r)
{
    const bool payslip = fullSlip(kind);
    const DayKind k = dayKind(r);
    const bool punched = k == DayKind::Punched || k == DayKind::HolidayPunched;
    const bool holiday = k == DayKind::HolidayPunched || k == DayKind::HolidayNoPunch;
    // BORC shows only on a punched workday, a holiday without punches and an absent day, not on a
    // holiday with punches.
    const bool borcShown =
        k == DayKind::Punched || k == DayKind::HolidayNoPunch || k == DayKind::Absent;

    QString pair;
    // The pair cell holds the first two punches. An absent day shows ABSENT_PAIR on payslips but
    // 13 blanks on the voucher; any other unpunched day shows EMPTY_PAIR.
    if (punched)
        pair = punchCell(r, 1) + B::SEP + punchCell(r, 2);
    else if (k == DayKind::Absent)
        pair = payslip ? B::ABSENT_PAIR : QString(13, QLatin1Char(' '));
    else
        pair = B::EMPTY_PAIR;

    const auto t0 = [](qint64 seconds) { return B::time0(seconds); };
    const QString blank = B::BLANK_CELL;
    QStringList cells{B::date(r.day), pair};
    if (payslip) {
        cells << (punched ? t0(r.toplam) : blank)
              << (k == DayKind::Punched ? t0(r.normal) : blank)
              // A holiday's VHT shows always, "00:00" included.
              << (holiday ? B::time(r.vht) : blank);
    } else {
        // The voucher keeps three blank cells here so that its BORC and FM columns stay under the
        // same bars as the payslip's.
        cells << blank << blank << blank;
    }
    cells << (borcShown ? t0(r.borc) : blank);
    for (qint64 fm : {r.fm1, r.fm2, r.fm3})
        cells << (punched ? t0(fm) : blank);

    const int width = excuseWidth(kind);
    QString excuse = B::padCut(r.VT_MAZERET, 25, width);
    if (payslip && punched)
        excuse.prepend(unpaidPrefix(r));
    QStringList lines{cells.join(B::SEP) + QStringLiteral(" |") + excuse};

    const QString noExcuse(width, QLatin1Char(' '));
    // Punches 3 to 10 go two to a continuation line. A day with 5 punches gets lines for 3–4 and
    // 5–6, with slot 6 blank. The two punches stand where the pair cell stood, so with seven
    // blanks the bars line up.
    for (int entry = 3; entry <= 9 && r.VT_HAREKETSAYISI >= entry; entry += 2) {
        QStringList c{B::BLANK_DATE, punchCell(r, entry), punchCell(r, entry + 1)};
        for (int i = 0; i < 7; ++i)
            c << blank;
        lines << c.join(B::SEP) + QStringLiteral(" |") + noExcuse;
    }
    return lines;
}

QString slipTotalsLine(SlipKind kind, const PeriodTotals &t)
{
    QString s = QStringLiteral("               |       |       |");
    const auto put = [&s, &t, kind](Donem d) {
        // Only the customer payslip's FM1 total goes through summedMinutesText; every other total
        // is its text, uncut.
        const bool summed = kind == SlipKind::CustomerPayslip && d == DONEMFM1;
        s += (summed ? summedMinutesText(t[d]) : t.metin(d)) + QStringLiteral(" |");
    };
    if (fullSlip(kind)) {
        for (Donem d : {DONEMTOPLAM, DONEMNORMAL, DONEMVHT})
            put(d);
    } else {
        s += QStringLiteral("       |       |       |");
    }
    for (Donem d : {DONEMBORC, DONEMFM1, DONEMFM2, DONEMFM3})
        put(d);
    if (fullSlip(kind))
        s += t.metin(DONEMUCRETSIZMCSURE);
    return s;
}

QString slipAmount(Currency x)
{
    return amountIn15(x.roundedCents());
}

QString slipAmount(double x)
{
    // Taken at four decimals first, so a half cent in decimal (1000.005)
    // rounds up even when its binary value lies a hair below.
    return slipAmount(Currency::round(x));
}

QString slipSignatureLine()
{
    return QString(61, QLatin1Char(' ')) + QStringLiteral("İmza");
}

QString slipTail()
{
    return QString(32, QLatin1Char(' '));
}

// --- SlipBlock

void SlipBlock::heading(const PUANTAJSONUCU &first)
{
    const QString rule = slipLongRule();
    m_block.line(slipPersonLine(first))
        .line(rule)
        .line(slipColumnHead(m_kind, slipHolidayStart(first)))
        .line(rule);
}

void SlipBlock::day(const PUANTAJSONUCU &r)
{
    for (const QString &l : slipDayLines(m_kind, r))
        m_block.line(l);
}

void SlipBlock::closing(const PeriodTotals &t)
{
    const QString rule = slipLongRule();
    m_block.line(rule).line(slipTotalsLine(m_kind, t)).line(rule);
    if (fullSlip(m_kind))
        for (const QString &l : TimesheetLayout::dayCountLines(t))
            m_block.line(l);
}

void SlipBlock::finish(const QStringList &payLines)
{
    for (const QString &l : payLines)
        m_block.line(l);
    // The tail is appended with no line end, so the block ends in 32 blanks after the signature
    // line.
    m_block.line(slipSignatureLine()).append(slipTail());
}

} // namespace pdks
