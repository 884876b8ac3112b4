#pragma once

// The one rounding rule of durations, used for a shift's day results, the
// period totals and both rounding previews.

#include <QString>
#include <optional>

namespace pdks {

// Rounds whole minutes to the step around the point: with r = minutes mod
// step, a remainder above the point rounds up to the next multiple of the
// step, any other remainder rounds down. A point or a step of 0 leaves the
// value as it is. A negative value is rounded by its size and keeps its sign.
// The smallest value, and a value whose rounding up would overflow, are
// rounded down (the smallest kept).
qint64 roundMinutes(qint64 minutes, int point, int step);
// Whether the rule rounds anything: a point and a step both set.
inline bool rounds(int point, int step)
{
    return point != 0 && step > 0;
}

// The preview of the rule on a sample time ("Yuvarla"): the text the result
// box shows ("HH:MM", at most five characters), or nothing when the box keeps
// its text (a point of 0 rounds nothing).
std::optional<QString> roundingPreview(int sample, int point, int step);

} // namespace pdks
