#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace rt::bench {

class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }
    /// The time so far, after which it starts anew.
    double Lap();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

/// Durations, in milliseconds. All figures of an empty series throw: nothing was measured.
struct Series {
    std::vector<double> Values;

    double Sum() const;
    double Mean() const { return Sum() / static_cast<double>(Values.size()); }
    double Median() const { return Percentile(50); }
    double Longest() const { return Percentile(100); }
    double Percentile(double percent) const;
};

/// What the system says of this process.
struct Usage {
    static double MillisecondsSinceStart();
    /// Of all threads together. Other programs disturb this less than they do the wall clock.
    static double ProcessorMilliseconds();
    /// Of the calling thread alone.
    static double ThreadMilliseconds();
    static double PeakMegabytes();
    /// How much of the time since the start, on the processors that this process may use, a virtual machine's host kept for
    /// others. It is 0 where the system does not count it.
    static double StolenPercent();
};

/// Prints one line of the table, with the machine's load, and the share of time that its host took, beside it.
void Report(std::string_view figure, std::string_view measured, std::string_view goal = "");

}  // namespace rt::bench
