#pragma once

// Timing of the benchmarks' steps: every step runs once a round, and the
// fastest of the rounds is the figure (the first round warms the caches).

#include <QElapsedTimer>
#include <algorithm>
#include <type_traits>

namespace pdks::bench {

constexpr int ROUNDS = 3;

// The fastest time of one step, in seconds.
struct Best
{
    double seconds = 1e9;

    // Runs f once, timed; returns what f returns.
    template <class F> std::invoke_result_t<F> operator()(F &&f)
    {
        QElapsedTimer t;
        t.start();
        if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
            f();
            keep(t);
        } else {
            auto result = f();
            keep(t);
            return result;
        }
    }

private:
    void keep(const QElapsedTimer &t) { seconds = std::min(seconds, t.nsecsElapsed() / 1e9); }
};

// Microseconds per person-day of a run of the given seconds.
inline double microsPer(double seconds, qint64 personDays)
{
    return seconds * 1e6 / double(std::max<qint64>(1, personDays));
}

} // namespace pdks::bench
