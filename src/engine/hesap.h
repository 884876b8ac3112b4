#pragma once

// The day computation: one person's day against the shift of the day, from
// values in memory. It shows no message and throws nothing.

#include "engine/dayinput.h"
#include "engine/puantaj.h"

namespace pdks::HESAP {

// The text a caller shows when it asks for a day without a person.
inline const QString PERSONEL_SECILMEDI = QStringLiteral("PERSONEL SEÇİLMEDEN HESAPLAMA YAPILAMAZ");

// Computes the day: clears the day results of r, sets them and adds the day to
// r.totals (the caller zeroes the totals before a person's period). Without a
// person nothing is computed or added and the result is false.
bool PUANTAJHESAPLA(PUANTAJSONUCU &r, const DayInput &in, const RunContext &ctx);

// Work and overtime of a day's punch pairs: normal work and the minutes of
// each overtime window, in seconds.
struct WalkResult
{
    qint64 normal = 0;
    std::array<qint64, 4> dilim{}; // FMDILIM1..4
    bool walked = false;           // at least one pair was walked

    bool operator==(const WalkResult &) const = default;
};
// The walk one minute at a time, as the rule is stated; the reference.
WalkResult walkByMinute(const Shift &shift, const QDate &day, std::span<const Moment> punches);
// The same walk over stretches of minutes that the rule treats alike.
WalkResult walkByStretch(const Shift &shift, const QDate &day, std::span<const Moment> punches);

} // namespace pdks::HESAP
