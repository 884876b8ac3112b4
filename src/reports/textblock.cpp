/*
 * Builds fixed-width text blocks line by line and supplies the cell formatters that keep each
 * value at its width. The text accumulates in one string until take() hands it over and empties
 * the block.
 */
#include "reports/textblock.h"

#include "reports/reportfmt.h"

namespace pdks {

TextBlock::TextBlock(LineEnd end)
    : m_end(end)
{
}

QString TextBlock::lineEnd() const
{
    // This matches the ending that line() appends, so callers can split or join with the same
    // separator.
    return m_end == CrLf ? QStringLiteral("\r\n") : QStringLiteral("\r");
}

TextBlock &TextBlock::line(const QString &text)
{
    m_text += text;
    m_text += m_end == CrLf ? QLatin1String("\r\n") : QLatin1String("\r");
    return *this;
}

TextBlock &TextBlock::append(const QString &text)
{
    m_text += text;
    return *this;
}

QString TextBlock::take()
{
    QString out;
    // Swapping moves the text out without copying and leaves the block empty for the next person.
    out.swap(m_text);
    return out;
}

QString TextBlock::padCut(const QString &value, int pad, int width)
{
    // padCut("Ali", 3, 10) gives "Ali" plus 3 blanks, 6 characters in all. A 12-character value
    // gives its first 10.
    return (value + QString(pad, QLatin1Char(' '))).left(width);
}

QString TextBlock::field(const QString &value, int width)
{
    // The third argument cuts values that are too long, so the result is exactly width characters.
    return value.leftJustified(width, QLatin1Char(' '), true);
}

QString TextBlock::time(qint64 seconds)
{
    return hhmm(seconds);
}

QString TextBlock::time0(qint64 seconds)
{
    // Seconds alone read as "00:00" and stay blank too.
    return seconds / 60 == 0 ? BLANK_CELL : hhmm(seconds);
}

QString TextBlock::punch(Moment m)
{
    // Subtracting the start of the punch's own day leaves its seconds since midnight.
    return hhmm(m - dayOf(m) * SECONDS_PER_DAY);
}

QString TextBlock::date(const QDate &day)
{
    return field(reportDayText(day), 14);
}

QString TextBlock::count(const QString &dayCount)
{
    const QString n = dayCount.trimmed();
    if (n.startsWith(QLatin1Char('-')))
        return QLatin1Char('-') + n.mid(1).rightJustified(2, QLatin1Char('0'));
    return n.rightJustified(2, QLatin1Char('0'));
}

QString TextBlock::number(qint64 n)
{
    // The leading blank gives non-negative numbers the same width as negatives with one digit
    // fewer.
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

} // namespace pdks
