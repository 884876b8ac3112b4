/*
 * Converts amounts between doubles, stored values, typed text and whole cents, and does the
 * payroll definitions' two exact computations. Percentages and the rounding test work in 128-bit
 * integers of millionths or ten-thousandths, so typed decimals stay exact. Only the final result
 * becomes a double again, for display.
 */
#include "payroll/money.h"

#include "common/timefmt.h"

#include <cmath>

namespace pdks {

namespace {

using Wide = __int128;

// A value in millionths, rounded to the nearest whole one.
Wide microsExact(double v)
{
    // Rounding here means a typed 0.1 becomes exactly 100000 millionths instead of the double's
    // binary approximation.
    const double scaled = std::round(v * 1e6);
    if (std::fabs(scaled) < 9e18)
        return Wide(qint64(scaled));
    return Wide(scaled); // beyond 64 bits the double's own precision is all there is
}

// n / d rounded to a whole number, halves away from zero (d > 0).
Wide divRound(Wide n, Wide d)
{
    // Adding half the divisor before the integer division rounds halves up on the magnitude. The
    // negative branch mirrors it, so -5/2 gives -3.
    if (n >= 0)
        return (n * 2 + d) / (d * 2);
    return -((-n * 2 + d) / (d * 2));
}

} // namespace

qint64 toCents(double amount)
{
    return std::llround(amount * 100.0);
}

qint64 toCents(const QVariant &stored)
{
    if (stored.isNull())
        return 0;
    return toCents(stored.toDouble());
}

double fromCents(qint64 cents)
{
    return double(cents) / 100.0;
}

std::optional<qint64> parseCents(const QString &text)
{
    qint64 whole = 0, frac = 0;
    int decimals = 0;
    bool digits = false, point = false;
    for (QChar c : text.trimmed()) {
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (point)
                return std::nullopt;
            point = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits = true;
            if (point) {
                if (++decimals > 2)
                    return std::nullopt;
                frac = frac * 10 + (c.unicode() - '0');
            } else {
                // This guard keeps whole*100 within qint64 once the last digit has been appended.
                if (whole > 9'000'000'000'000'000 / 1000)
                    return std::nullopt; // beyond any amount a row can hold
                whole = whole * 10 + (c.unicode() - '0');
            }
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    // One decimal means tenths: "12,5" gives whole 12 and frac 5, scaled to 50, so the result is
    // 1250 cents.
    if (decimals == 1)
        frac *= 10;
    return whole * 100 + frac;
}

QString plainAmount(qint64 cents)
{
    const bool negative = cents < 0;
    const qint64 a = negative ? -cents : cents;
    QString s = QString::number(a / 100);
    const qint64 f = a % 100;
    if (f != 0) {
        s += QLatin1Char('.');
        // 98750 cents shows as "987.5" and 1205 cents as "12.05".
        s += f % 10 == 0 ? QString::number(f / 10)
                         : QStringLiteral("%1").arg(f, 2, 10, QLatin1Char('0'));
    }
    return negative ? QLatin1Char('-') + s : s;
}

QString plainNumber(double value)
{
    QString s = QString::number(value, 'f', 6);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    // A tiny negative value prints as "-0.000000", is chopped to "-0" and shown as "0".
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

qint64 percentInCents(Currency amount, double percent)
{
    // The percentage in millionths keeps a typed decimal exact.
    const Wide p = microsExact(percent);
    // Units are ten-thousandths and p is millionths of a percent, so dividing by 100·100·10^6
    // gives cents. For 50 % of 1000.25: 10002500·50000000/10^10 = 50012.5, rounded to 50013.
    return qint64(divRound(Wide(amount.units) * p, Wide(100) * 100 * 1'000'000));
}

std::optional<QString> roundingTest(const QString &amount, const QString &step,
                                    const QString &point)
{
    const Wide p = microsExact(readNumber(point));
    const Wide s = microsExact(readNumber(step));
    const Wide a = microsExact(readNumber(amount));
    if (s == 0)
        return QStringLiteral("0");
    if (p == 0)
        return std::nullopt;
    const Wide r = a % s; // amounts are never negative: the boxes take no sign
    // With step 5 and point 2.5, an amount of 13 leaves 3, which is above the point, so it rounds
    // up to 15. An amount of 12 leaves 2 and goes down to 10.
    const Wide result = r > p ? a + (s - r) : a - r;
    return formatAmount(double(result) / 1e6);
}

QString amountIn15(qint64 cents)
{
    return formatAmount(fromCents(cents)).rightJustified(15).right(15);
}

} // namespace pdks
