#include "payroll/currency.h"

#include <cmath>

namespace pdks {

namespace {

using Wide = __int128;

// n / d to a whole number, a tie to the even neighbour (d > 0).
Wide divRoundEven(Wide n, Wide d)
{
    Wide q = n / d;
    Wide r = n % d;
    if (r < 0) {
        r += d;
        q -= 1;
    }
    if (2 * r > d || (2 * r == d && (q & 1)))
        q += 1;
    return q;
}

} // namespace

Currency Currency::round(double value)
{
    if (!std::isfinite(value))
        return {};
    // The long double product keeps the digits a double holds, so a tie that
    // the amount really has (0.00005) is seen as one.
    const long double scaled = static_cast<long double>(value) * 10000.0L;
    // A damaged value beyond the range of the units is held at its bound.
    constexpr long double bound = 9.2e18L;
    if (std::fabs(scaled) >= bound)
        return {scaled < 0 ? -qint64(bound) : qint64(bound)};
    return {qint64(std::nearbyintl(scaled))}; // the default mode: ties to even
}

Currency Currency::fromStored(const QVariant &stored)
{
    bool ok = false;
    const double v = stored.toDouble(&ok);
    if (!ok || !(std::fabs(v) < 9e14))
        return {};
    return round(v);
}

QString Currency::text() const
{
    const bool negative = units < 0;
    const quint64 a = negative ? quint64(-units) : quint64(units);
    return (negative ? QStringLiteral("-") : QString()) + QString::number(a / 10000) +
           QLatin1Char('.') + QStringLiteral("%1").arg(a % 10000, 4, 10, QLatin1Char('0'));
}

Currency TUTARYUVARLA(Currency X, double step, double point, Remainder mode)
{
    if (!std::isfinite(step) || !std::isfinite(point))
        return X;
    const Wide s = Wide(std::llround(step * 1e6)); // the step at six decimals
    if (s <= 0)
        return X;
    const Wide x = Wide(X.units) * 100; // the amount in millionths, exactly
    Wide r = 0;
    if (x > 0 || mode == Remainder::EveryAmount)
        r = x % s; // the sign of the amount, as a truncating remainder has it
    const bool up = static_cast<long double>(r) > static_cast<long double>(point) * 1e6L;
    const Wide result = up ? x + (s - r) : x - r;
    return Currency::fromUnits(qint64(divRoundEven(result, 100)));
}

} // namespace pdks
