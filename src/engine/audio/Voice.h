#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace rt {

class AudioClip;

/// Plays one clip at a time. A voice keeps its own time, on the unscaled clock, and a sound card only follows it:
/// it starts, fades and ends on the same frames with a card and without.
class Voice {
public:
    Voice();
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // These may change while it plays.
    float Volume = 1;  ///< 0 to 1
    float Pitch = 1;   ///< a factor on the speed
    bool Loop = false;
    bool Mute = false;
    float SpatialBlend = 0;   ///< 0 is heard the same everywhere, 1 comes from Position
    float MaxDistance = 100;  ///< world units from the listener at which a spatial sound has faded away
    Vec3 Position{0};         ///< world space

    /// Starts the clip from its beginning, in place of whatever was playing.
    void Play(std::shared_ptr<AudioClip> clip, float fadeInSeconds = 0);
    void Stop(float fadeOutSeconds = 0);
    void Pause(float fadeOutSeconds = 0);
    /// Also turns back a pause that is still fading out.
    void Resume(float fadeInSeconds = 0);

    /// True also while it fades out.
    bool IsPlaying() const { return _state != State::Stopped && _state != State::Paused; }
    bool IsPaused() const { return _state == State::Paused; }
    /// None once it has stopped.
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// Seconds into the clip.
    float Time() const { return _time; }
    /// Volume, mute and fade together.
    float Gain() const;

private:
    friend struct Audio;
    enum class State { Stopped, Playing, Pausing, Paused, Stopping };

    void FadeTo(State state, float seconds);
    void Advance(float seconds);
    void SettleFade();

    std::shared_ptr<AudioClip> _clip;
    State _state = State::Stopped;
    float _time = 0;
    float _fade = 1;
    float _fadePerSecond = 0;
};

}  // namespace rt
