#pragma once

// Timers that only pace what the user watches (the splash's bar and its
// messages) run at a speed: 1 in the program. Tests raise it, so a start-up
// passes the same steps in the same order without waiting a second each time.

namespace pdks {

int timerSpeed();
// Speeds below 1 count as 1.
void setTimerSpeed(int speed);
// The interval of a paced timer: ms at speed 1, never below 1 ms.
int pacedInterval(int ms);

} // namespace pdks
