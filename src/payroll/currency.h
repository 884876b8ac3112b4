#pragma once

// Money as every payroll amount is held: a signed fixed-point amount of four
// decimals. Products and quotients are formed in double precision and
// rounded to it once (to the nearest 0.0001, a tie to the even neighbour);
// sums and differences of amounts are exact. Amounts are rounded to cents
// only where they are printed, halves away from zero on the decimal value.

#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace pdks {

struct Currency
{
    qint64 units = 0; // ten-thousandths

    static Currency fromUnits(qint64 u) { return Currency{u}; }
    // Rounded to currency: nearest 0.0001, a tie to the even neighbour.
    static Currency round(double value);
    static Currency fromCents(qint64 cents) { return Currency{cents * 100}; }
    // A stored amount (a REAL); Null, text or a value out of range gives 0.
    static Currency fromStored(const QVariant &stored);

    double toDouble() const { return double(units) / 10000.0; }
    // The amount in whole cents as it prints: halves away from zero
    // (1262.9850 gives 126299).
    qint64 roundedCents() const
    {
        const qint64 half = units < 0 ? -50 : 50;
        return (units + half) / 100;
    }
    // "-1234.5600": the four decimals, a point, no grouping (tests and logs).
    QString text() const;

    friend Currency operator+(Currency a, Currency b) { return {a.units + b.units}; }
    friend Currency operator-(Currency a, Currency b) { return {a.units - b.units}; }
    Currency &operator+=(Currency b)
    {
        units += b.units;
        return *this;
    }
    Currency &operator-=(Currency b)
    {
        units -= b.units;
        return *this;
    }
    friend bool operator==(Currency a, Currency b) = default;
};

// The remainder of an amount by the rounding step: 0 for amounts of zero or
// below (the net-pay way), or of every amount with the sign of the amount
// (the overtime envelope's way).
enum class Remainder { PositiveOnly, EveryAmount };

// TUTARYUVARLA: the amount X rounded by the step s at the point p. The
// remainder r = X mod s is taken exactly at six decimals; when r is above p
// the amount goes up to the next multiple (X + s - r), otherwise down to it
// (X - r). A step that is 0 or below at six decimals leaves X as it is (no
// division by a zero step).
Currency TUTARYUVARLA(Currency X, double step, double point,
                      Remainder mode = Remainder::PositiveOnly);

} // namespace pdks
