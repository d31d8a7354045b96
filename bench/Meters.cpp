#include "Meters.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace rt::bench {
namespace {

double ReadClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double StatusMegabytes(std::string_view label) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (double kibibytes = 0; word == label && status >> kibibytes) return kibibytes * 1024 / 1e6;
    throw std::runtime_error(fmt::format("The system does not report {}", label));
}

const std::vector<double>& Measured(const std::vector<double>& values) {
    if (values.empty()) throw std::runtime_error("Nothing was measured");
    return values;
}

}  // namespace

double Stopwatch::Lap() {
    const Stopwatch next;
    return std::chrono::duration<double, std::milli>(next._start - std::exchange(_start, next._start)).count();
}

double Series::Sum() const { return std::accumulate(Measured(Values).begin(), Values.end(), 0.0); }

double Series::Percentile(double percent) const {
    std::vector<double> sorted = Measured(Values);
    std::ranges::sort(sorted);
    return sorted[static_cast<size_t>(std::ceil(percent / 100 * static_cast<double>(sorted.size() - 1)))];
}

double Usage::MillisecondsSinceStart() {
    constexpr int StartTimeColumn = 22;
    std::ifstream stat("/proc/self/stat");
    std::string ticks;
    for (int column = 1; column <= StartTimeColumn; ++column) stat >> ticks;
    return ReadClock(CLOCK_BOOTTIME) - std::stod(ticks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Usage::ProcessorMilliseconds() { return ReadClock(CLOCK_PROCESS_CPUTIME_ID); }
double Usage::ThreadMilliseconds() { return ReadClock(CLOCK_THREAD_CPUTIME_ID); }
double Usage::PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

void Report(std::string_view figure, std::string_view measured, std::string_view goal) {
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("{:<46}{:<38}{:<22}load {:.1f}\n", figure, measured, goal, load);
    std::fflush(stdout);
}

}  // namespace rt::bench
