/*
 * Advances the game's clocks and tells the date, real or simulated. After BeginFrame has moved
 * Now, each BeginFixedStep that returns true moves FixedNow one step towards it, and EndFixedStep
 * must follow before Delta and PreciseNow read frame time again.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>
#include <ctime>

namespace rt {
namespace {

std::atomic<bool> simulated = false;
std::atomic<double> simulatedSeconds = 0;  ///< since the epoch

}  // namespace

void Time::BeginFrame(float realDelta, bool frozen) {
    ++_state.Frame;
    _state.Real += realDelta;
    _state.UnscaledDelta = std::clamp(realDelta, 0.0f, MaxDelta);
    _state.UnscaledNow += _state.UnscaledDelta;
    _state.Delta = frozen ? 0 : _state.UnscaledDelta * _state.Scale;
    _state.Now += _state.Delta;
    // Takes the raw delta: a stall of 3 s moves the simulated date by 3 s, but UnscaledNow by 0.1
    // s.
    simulatedSeconds += realDelta;
}

bool Time::BeginFixedStep() {
    // With both clocks level, a frame of 0.05 s allows two steps; the 0.01 s left over counts
    // towards the next frame.
    if (_state.FixedNow + FixedDelta > _state.Now) return false;
    _state.FixedNow += FixedDelta;
    return _state.InFixedStep = true;
}

WallClock::UtcTime WallClock::Utc() {
    if (simulated) return UtcTime(std::chrono::round<Duration>(std::chrono::duration<double>(simulatedSeconds)));
    return std::chrono::floor<Duration>(std::chrono::system_clock::now());
}

WallClock::LocalTime WallClock::Local() {
    const UtcTime utc = Utc();
    // Zeroed, so the offset stays 0 for a simulated clock.
    std::tm zone{};
    if (!simulated) {
        const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
        localtime_r(&seconds, &zone);
    }
    return LocalTime(utc.time_since_epoch() + std::chrono::seconds(zone.tm_gmtoff));
}

void WallClock::Simulate(std::optional<UtcTime> start) {
    // Stored before the flag, so that a thread that sees the flag newly set also sees the new
    // start.
    if (start) simulatedSeconds = std::chrono::duration<double>(start->time_since_epoch()).count();
    simulated = start.has_value();
}

bool WallClock::IsSimulated() {
    return simulated;
}

}  // namespace rt
