#pragma once

// What every serial dialogue shares: the pacing tick, the claim on a port
// while a dialogue runs, the window's hooks (messages, cancel) and the
// messages the dialogues show.

#include "common/util.h"

#include <QSet>
#include <QString>
#include <functional>

namespace pdks {

// A dialogue stopped before its end because its window was closed; the
// dialogue's cleanup runs, no message is shown.
class DialogueStopped : public std::exception
{
public:
    const char *what() const noexcept override { return "DialogueStopped"; }
};

// How a dialogue talks to its window without knowing it.
struct DialogueHooks
{
    // A message the window shows; the dialogue goes on once it returns.
    std::function<void(const UserMessage &)> message;
    // True once the window wants the dialogue to end (it is being closed).
    std::function<bool()> cancelled;

    void tell(const UserMessage &m) const
    {
        if (message)
            message(m);
    }
    bool isCancelled() const { return cancelled && cancelled(); }
};

// The one pause between a command and the judging of its reply. It keeps the
// windows alive meanwhile and ends early when the dialogue is cancelled.
// Every wait of every dialogue goes through it, so one time scale (tests run
// with a small one) speeds all of them up together.
class PacingTick
{
public:
    // Waits the interval (a wait of 0 or less waits the shortest tick, 1 ms);
    // throws DialogueStopped when the hooks say cancel, before or during it.
    static void wait(qint64 ms, const DialogueHooks &hooks);
    // Multiplies every wait; 1 by default.
    static void setTimeScale(double scale);
    // A clock of its own in place of the timer, given each wait's length in
    // ms, scaled (tests: a line whose time moves only with the ticks); empty
    // gives the timer back.
    static void setClock(std::function<void(qint64 ms)> clock);
    static double timeScale();
    // The number of waits since the last reset (for measurements).
    static qint64 count();
    static void resetCount();
};

// One dialogue at a time on a device: a dialogue holds its claim from its
// start to its end, even while it has the port closed for a moment.
class LineClaim
{
public:
    LineClaim() = default;
    ~LineClaim() { release(); }
    LineClaim(const LineClaim &) = delete;
    LineClaim &operator=(const LineClaim &) = delete;
    // False when another dialogue holds the device.
    bool claim(const QString &device);
    void release();
    bool held() const { return !m_device.isEmpty(); }

private:
    QString m_device;
};

namespace DialogueMessages {
// A reply stayed below its threshold.
UserMessage connection();
// Any other failure: the error number after the fixed text.
UserMessage unknownError(int number);
} // namespace DialogueMessages

} // namespace pdks
