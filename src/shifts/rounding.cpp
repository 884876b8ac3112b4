#include "shifts/rounding.h"

#include "common/timefmt.h"

namespace pdks {

qint64 roundMinutes(qint64 minutes, int point, int step)
{
    if (point == 0 || step <= 0)
        return minutes;
    if (minutes < 0)
        return -roundMinutes(-minutes, point, step);
    const qint64 r = minutes % step;
    return r > point ? minutes - r + step : minutes - r;
}

std::optional<QString> roundingPreview(int sample, int point, int step)
{
    if (point == 0)
        return std::nullopt;
    return SAATECEVIR(int(roundMinutes(sample, point, step))).left(5);
}

} // namespace pdks
