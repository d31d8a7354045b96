/*
 * Reads what Linux tells of this process and its processors, and turns series of durations into
 * the figures of the table. Times come out in milliseconds and memory in megabytes of a million
 * bytes, whatever unit the system uses. The stolen time is a difference from a count taken before
 * `main`, so it covers this run alone. `Report` adds the load and that share to every line, to
 * show how far the machine was disturbed.
 */
#include "Meters.h"

#include <fmt/core.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace rt::bench {
namespace {

double ReadClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The label includes its colon, as in the file. The number after it is in units of 1024 bytes, so
// 200000 gives 204.8 MB.
double StatusMegabytes(std::string_view label) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (double kibibytes = 0; word == label && status >> kibibytes) return kibibytes * 1024 / 1e6;
    throw std::runtime_error(fmt::format("The system does not report {}", label));
}

/// The processors that this process may run on; none where the system does not say.
cpu_set_t Allowed() {
    cpu_set_t allowed;
    // On failure the set would be left unset. Emptied, it makes `StolenPercent` count no
    // processors and return 0.
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) CPU_ZERO(&allowed);
    return allowed;
}

/// What a virtual machine's host has taken of the allowed processors, in seconds of one processor.
double StolenSeconds() {
    constexpr int StealColumn = 8;  ///< after the processor's name
    const cpu_set_t allowed = Allowed();
    std::ifstream stat("/proc/stat");
    double ticks = 0;
    for (std::string line; std::getline(stat, line);) {
        // "cpu" alone begins the line of all processors together.
        int cpu = -1, read = 0;
        if (!line.starts_with("cpu") || line.size() < 4 || !std::isdigit(static_cast<unsigned char>(line[3]))) continue;
        // `%n` stores the length read without counting as a result, hence the 1: "cpu12" leaves 5
        // in `read`. The range check must stand before `CPU_ISSET`, which takes numbers within the
        // set.
        if (std::sscanf(line.c_str(), "cpu%d%n", &cpu, &read) != 1 || cpu >= CPU_SETSIZE || !CPU_ISSET(cpu, &allowed)) continue;
        std::istringstream columns(line.substr(size_t(read)));
        double value = 0;
        // A line with fewer columns ends the loop and adds nothing.
        for (int column = 1; column <= StealColumn && columns >> value; ++column)
            if (column == StealColumn) ticks += value;
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The system counts from its own boot, so a starting value is needed to subtract.
const double StolenAtStart = StolenSeconds();

// Hands back the same vector, not a copy, so callers can mix its iterators with those of their
// own. It also keeps `Percentile` from computing size() - 1 of zero.
const std::vector<double>& Measured(const std::vector<double>& values) {
    if (values.empty()) throw std::runtime_error("Nothing was measured");
    return values;
}

}  // namespace

// One reading of the clock ends this lap and begins the next, so no time is lost between laps.
double Stopwatch::Lap() {
    const Stopwatch next;
    return std::chrono::duration<double, std::milli>(next._start - std::exchange(_start, next._start)).count();
}

double Series::Sum() const { return std::accumulate(Measured(Values).begin(), Values.end(), 0.0); }

double Series::Percentile(double percent) const {
    std::vector<double> sorted = Measured(Values);
    std::ranges::sort(sorted);
    // Rounds up to a measured value and does not interpolate. The median of four values is the
    // third, since 1.5 becomes 2, and the 99th percentile of 100 values is the longest.
    return sorted[static_cast<size_t>(std::ceil(percent / 100 * static_cast<double>(sorted.size() - 1)))];
}

double Usage::MillisecondsSinceStart() {
    constexpr int StartTimeColumn = 22;
    std::ifstream stat("/proc/self/stat");
    std::string ticks;
    for (int column = 1; column <= StartTimeColumn; ++column) stat >> ticks;
    // The start time is in clock ticks since boot, so it has to be compared with the clock that
    // counts from boot.
    return ReadClock(CLOCK_BOOTTIME) - std::stod(ticks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Usage::ProcessorMilliseconds() { return ReadClock(CLOCK_PROCESS_CPUTIME_ID); }
double Usage::ThreadMilliseconds() { return ReadClock(CLOCK_THREAD_CPUTIME_ID); }
double Usage::PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

double Usage::StolenPercent() {
    const cpu_set_t allowed = Allowed();
    const int processors = CPU_COUNT(&allowed);
    const double elapsed = MillisecondsSinceStart() / 1e3;
    // 2 s stolen in 10 s on 4 processors are 2 of 40, or 5 %.
    return elapsed > 0 && processors > 0 ? 100 * (StolenSeconds() - StolenAtStart) / (elapsed * processors) : 0;
}

void Report(std::string_view figure, std::string_view measured, std::string_view goal) {
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("{:<46}{:<38}{:<22}load {:.1f}, stolen {:.1f} %\n", figure, measured, goal, load, Usage::StolenPercent());
    // Shows the line at once even in a pipe, and in order with the lines of other processes that
    // write there.
    std::fflush(stdout);
}

}  // namespace rt::bench
