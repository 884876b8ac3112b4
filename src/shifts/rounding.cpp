#include "shifts/rounding.h"

#include "common/timefmt.h"

#include <algorithm>
#include <limits>

namespace pdks {

qint64 roundMinutes(qint64 minutes, int point, int step)
{
    if (!rounds(point, step))
        return minutes;
    // Values beyond any real duration come only from damaged data: the
    // extremes stay as they are rather than overflow.
    if (minutes == std::numeric_limits<qint64>::min())
        return minutes;
    if (minutes < 0)
        return -roundMinutes(-minutes, point, step);
    const qint64 r = minutes % step;
    const qint64 down = minutes - r;
    if (r <= point)
        return down;
    return down > std::numeric_limits<qint64>::max() - step ? down : down + step;
}

std::optional<QString> roundingPreview(int sample, int point, int step)
{
    if (point == 0)
        return std::nullopt;
    const qint64 rounded =
        std::clamp<qint64>(roundMinutes(sample, point, step), std::numeric_limits<int>::min(),
                           std::numeric_limits<int>::max());
    return SAATECEVIR(int(rounded)).left(5);
}

} // namespace pdks
