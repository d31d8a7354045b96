#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace rt {

/// The game's clocks, in seconds since its world began. The world's loop advances them.
class Time {
public:
    static constexpr float FixedDelta = 0.02f;
    /// The most that one frame may advance the game, so that a stall does not become a leap.
    static constexpr float MaxDelta = 0.1f;

    /// This frame's game time; the fixed step while one runs.
    static float Delta() { return _state.InFixedStep ? FixedDelta : _state.Delta; }
    static float Now() { return float(PreciseNow()); }
    static double PreciseNow() { return _state.InFixedStep ? _state.FixedNow : _state.Now; }
    /// How far this frame lies past the last fixed step, in [0, 1), for interpolation.
    static float FixedFraction() { return float((_state.Now - _state.FixedNow) / FixedDelta); }
    static bool InFixedStep() { return _state.InFixedStep; }

    /// Like `Delta` and `Now`, whatever the game speed.
    static float UnscaledDelta() { return _state.UnscaledDelta; }
    static float UnscaledNow() { return float(_state.UnscaledNow); }
    /// Neither scaled nor clamped.
    static double Real() { return _state.Real; }
    static int64_t Frame() { return _state.Frame; }

    /// Game speed: 0 stops game time, physics, tweens, waits and delayed calls.
    static float Scale() { return _state.Scale; }
    static void SetScale(float scale) { _state.Scale = scale > 0 ? scale : 0; }

private:
    friend class World;

    struct State {
        double Now, FixedNow, UnscaledNow, Real;
        float Delta, UnscaledDelta, Scale;
        int64_t Frame;
        bool InFixedStep;
    };

    static void Reset() { _state = {.Scale = 1}; }
    static void BeginFrame(float realDelta, bool frozen);
    /// Enters the next fixed step if game time has reached it.
    static bool BeginFixedStep();
    static void EndFixedStep() { _state.InFixedStep = false; }

    static inline State _state{.Scale = 1};
};

/// The date and the time of day. Any thread may read it.
struct WallClock {
    using Duration = std::chrono::milliseconds;
    using UtcTime = std::chrono::sys_time<Duration>;
    using LocalTime = std::chrono::local_time<Duration>;

    static UtcTime Utc();
    static LocalTime Local();
    /// From now on the clock reads `start` plus the frames played, in a zone equal to UTC. None is the real clock.
    static void Simulate(std::optional<UtcTime> start);
    static bool IsSimulated();
};

}  // namespace rt
