#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace rt {

/// The one source of time. It moves only when the world is stepped.
class Time {
public:
    using WallTime = std::chrono::system_clock::time_point;

    static constexpr float FixedDelta = 0.02f;  ///< seconds
    static constexpr float MaxDelta = 0.1f;     ///< seconds; a longer frame counts as this long

    /// The game's speed. At 0, physics, tweens, waits and delayed calls stand still.
    static inline float Scale = 1;
    /// Stops scaled time without touching the game's speed, while something else has the screen.
    static inline bool Suspended = false;

    /// Scaled seconds of this frame; inside a fixed step, that step's.
    static float Delta();
    static float UnscaledDelta();
    /// Scaled seconds since the start.
    static double Now();
    /// Unscaled seconds since the start, stalls included.
    static double RealNow();
    /// Counts from 1; 0 before the first frame.
    static std::int64_t Frame();
    /// How far this frame is from the last fixed step towards the next, 0 to 1.
    static float FixedAlpha();

    static WallTime UtcNow();
    /// What a clock on the wall shows. A simulated one hangs in Greenwich.
    static std::chrono::local_seconds LocalNow();
    /// From now on the wall clock reads `now` plus the time that the world is stepped by.
    static void SimulateWallClock(WallTime now);

private:
    friend class World;

    static void Reset();
    static void Advance(float realSeconds);
    /// Whether a further fixed step is due in this frame; if so, it has begun.
    static bool NextFixedStep();
};

}  // namespace rt
