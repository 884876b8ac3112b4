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

    // The program's one cancel channel: the cancel window, "Vazgeç" or a window
    // closed mid-run asks for a cancel; a run's cancelled polls cancelRequested
    // and clears the request when it has seen it or when it starts.
    static void cancel();
    static void clearCancel();
    static bool cancelRequested();
    // The run has ended: the bar goes back to 0 and the text is emptied.
    void finish() const { advance(0, QString()); }
};

// Finishes a run's progress when the scope ends, however the run ends.
class ProgressScope
{
public:
    explicit ProgressScope(const Progress &p)
        : m_progress(p)
    {
    }
    ~ProgressScope() { m_progress.finish(); }
    ProgressScope(const ProgressScope &) = delete;
    ProgressScope &operator=(const ProgressScope &) = delete;

private:
    const Progress &m_progress;
};

} // namespace pdks
