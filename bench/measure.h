#pragma once

// Timing of the benchmarks' steps: every step runs once a round, and the
// fastest of the rounds is the figure (the first round warms the caches).

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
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

// The line scripts/bench.sh gathers into its table:
//   BENCH <run> <seconds> <floor seconds> <ratio> <goal ratio, or - for none>
// run is one word; the floor is what the run is set beside, measured in the
// same process.
inline void printBench(const char *run, double seconds, double floor, double goal = 0)
{
    char goalText[32] = "-";
    if (goal > 0)
        std::snprintf(goalText, sizeof goalText, "%.2f", goal);
    std::printf("BENCH %s %.3f %.3f %.2f %s\n", run, seconds, floor,
                floor > 0 ? seconds / floor : 0.0, goalText);
}

// The goals the runs are held to.
constexpr double ENGINE_GOAL = 1.5; // engine to bare read
constexpr double REPORT_GOAL = 1.5; // a report or stored run to engine + bare write
constexpr double TOOL_GOAL = 3.0;   // a batch tool to the engine

} // namespace pdks::bench
