/*
 * Keeps the frame clock, the fixed steps still owed and the wall clock in one state. Advance adds
 * the frame's scaled time to Unsimulated, and NextFixedStep pays it off one step a call. It must
 * be called until it returns false, since that last call is what clears InFixedStep and lets Delta
 * read the frame's time again.
 */
#include "engine/core/runtime/Time.h"

#include <algorithm>
#include <ctime>

namespace rt {
namespace {

struct Clock {
    float Delta = 0;
    float UnscaledDelta = 0;
    double Now = 0;
    double RealNow = 0;
    double Unsimulated = 0;  ///< scaled seconds that no fixed step has covered yet
    std::int64_t Frame = 0;
    bool InFixedStep = false;
    std::optional<Time::WallTime> SimulatedStart;
} state;

Time::WallTime::duration SinceStart() {
    return std::chrono::duration_cast<Time::WallTime::duration>(std::chrono::duration<double>(state.RealNow));
}

}  // namespace

float Time::Delta() { return state.InFixedStep ? FixedDelta : state.Delta; }
float Time::UnscaledDelta() { return state.UnscaledDelta; }
double Time::Now() { return state.Now; }
double Time::RealNow() { return state.RealNow; }
std::int64_t Time::Frame() { return state.Frame; }
// The cap matters while more than one step is still owed.
float Time::FixedAlpha() { return std::min(static_cast<float>(state.Unsimulated / FixedDelta), 1.f); }

Time::WallTime Time::UtcNow() { return state.SimulatedStart ? *state.SimulatedStart + SinceStart() : std::chrono::system_clock::now(); }

std::chrono::local_seconds Time::LocalNow() {
    const std::time_t utc = std::chrono::system_clock::to_time_t(UtcNow());
    std::tm local{};
    // Left at zero for a simulated clock, so local time equals UTC.
    if (!state.SimulatedStart) localtime_r(&utc, &local);
    return std::chrono::local_seconds(std::chrono::seconds(utc + local.tm_gmtoff));
}

// Takes off the time already played, so that UtcNow reads `now` at this moment and moves on with
// RealNow.
void Time::SimulateWallClock(WallTime now) { state.SimulatedStart = now - SinceStart(); }

void Time::Reset() {
    // This also ends a simulated wall clock. Scale and Suspended live outside the state and need
    // their own reset.
    state = {};
    Scale = 1;
    Suspended = false;
}

void Time::Advance(float realSeconds) {
    ++state.Frame;
    state.RealNow += realSeconds;
    // A frame of 3 s counts as 0.1 s from here on, though RealNow has taken all of it.
    state.UnscaledDelta = std::min(realSeconds, MaxDelta);
    state.Delta = Suspended ? 0 : state.UnscaledDelta * Scale;
    state.Now += state.Delta;
    state.Unsimulated += state.Delta;
}

bool Time::NextFixedStep() {
    // When 0.05 s are owed, two calls return true and the third false, leaving 0.01 s for the next
    // frame.
    state.InFixedStep = state.Unsimulated >= FixedDelta;
    if (state.InFixedStep) state.Unsimulated -= FixedDelta;
    return state.InFixedStep;
}

}  // namespace rt
