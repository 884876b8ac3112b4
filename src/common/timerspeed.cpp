/*
 * One shared speed divides paced intervals; speed and results never fall below 1.
 */
#include "common/timerspeed.h"

#include <QtGlobal>

namespace pdks {

namespace {
int speed = 1;
}

int timerSpeed()
{
    return speed;
}

void setTimerSpeed(int s)
{
    speed = qMax(1, s);
}

int pacedInterval(int ms)
{
    return qMax(1, ms / speed);
}

} // namespace pdks
