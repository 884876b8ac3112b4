#pragma once

// The text slips: one fixed-width block per person, lines ended by CR alone,
// stored whole in SATIR. The payslip shows every duration column of the day
// table, the day counts and the full pay lines; the overtime voucher keeps
// the punches, missing time and overtime and a short set of pay lines; the
// customer payslip is the payslip with a period FM1 total in fractions of
// minutes. The pieces are plain functions so that other slips can be laid
// out from them.
//
// Columns: the bars of the head, of every day line and of the totals line
// (and the '+' of the long rule) stand at 16, 24, ..., 88; the excuse column
// starts at 89.

#include "engine/puantaj.h"
#include "payroll/currency.h"
#include "reports/textblock.h"

#include <QStringList>

namespace pdks {

enum class SlipKind {
    Payslip,         // KISISELBORDRO
    Voucher,         // MESAIPUSULASI
    CustomerPayslip, // KISISELBORDRO of the customer: its overtime rewrite
                     // leaves fractions of minutes in DONEMFM1
};

// 15 dashes, nine times '+' and 7 dashes, '+' and 26 dashes (114).
QString slipLongRule();
// 65 dashes.
QString slipShortRule();

// Whether the person's block takes the narrow heading: the period starts on
// a holiday day of the person.
inline bool slipHolidayStart(const PUANTAJSONUCU &first)
{
    return first.VT_TATILMI != 0;
}
// "AD SOYAD:" name " KART NUMARASI:" card "SİCİL NUMARASI:" registration
// number; each value followed by blanks and cut (30, 10, 10 on a holiday
// start, otherwise 40, 15, 15), so a short value moves the rest left.
QString slipPersonLine(const PUANTAJSONUCU &first);
// The column titles (88 characters), one blank after them unless the
// period starts on a holiday.
QString slipColumnHead(SlipKind kind, bool holidayStart);

// The day's first line and one line for each further pair of punches.
QStringList slipDayLines(SlipKind kind, const PUANTAJSONUCU &r);

// The period totals under the day table. The texts are neither cut nor
// filled: totals of 1000 hours or more push the later bars right. The
// customer's FM1 total is rounded to whole minutes, not cut.
QString slipTotalsLine(SlipKind kind, const PeriodTotals &t);

// An amount as "#,##0.00" in the Turkish number format (halves away from
// zero), right-aligned in 15 characters: longer texts keep their last 15.
QString slipAmount(Currency x);
QString slipAmount(double x);

// The closing lines of every slip: 61 blanks and "İmza".
QString slipSignatureLine();
// What follows the signature line's end: 32 blanks and no line end.
QString slipTail();

// One person's block, built day by day.
class SlipBlock
{
public:
    explicit SlipBlock(SlipKind kind)
        : m_kind(kind)
    {
    }

    // The person line, a long rule, the column titles and a long rule.
    void heading(const PUANTAJSONUCU &first);
    void day(const PUANTAJSONUCU &r);
    // A long rule, the totals line and a long rule; the payslips add the
    // three day-count lines.
    void closing(const PeriodTotals &t);
    // The pay lines, the signature line and the closing blanks.
    void finish(const QStringList &payLines);

    bool isEmpty() const { return m_block.isEmpty(); }
    // The block, leaving this one empty for the next person.
    QString take() { return m_block.take(); }

private:
    SlipKind m_kind;
    TextBlock m_block{TextBlock::Cr};
};

} // namespace pdks
