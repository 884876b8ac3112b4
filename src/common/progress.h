#pragma once

// How a long run reports progress and learns of a cancel, without widgets:
// the window that starts the run fills in what it shows.

#include <QString>
#include <functional>

namespace pdks {

struct Progress
{
    std::function<void(int maximum, const QString &text)> begin;
    std::function<void(int value, const QString &text)> step; // once per person or person-day
    std::function<bool()> cancelled;                          // polled as often as step

    void start(int maximum, const QString &text) const
    {
        if (begin)
            begin(maximum, text);
    }
    void advance(int value, const QString &text = {}) const
    {
        if (step)
            step(value, text);
    }
    bool isCancelled() const { return cancelled && cancelled(); }
};

} // namespace pdks
