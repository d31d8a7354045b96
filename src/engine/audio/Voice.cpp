/*
 * Keeps a voice's state, time and fade. Play, Stop, Pause and Resume all go through FadeTo, which
 * sets the new state and the fade's rate. Advance then moves time and fade on, and SettleFade
 * turns a fade that has reached zero into Paused or Stopped.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

namespace rt {

Voice::Voice() { Audio::Add(*this); }
Voice::~Voice() { Audio::Remove(*this); }

void Voice::Play(std::shared_ptr<AudioClip> clip, float fadeInSeconds) {
    // Leaves time and fade at 0, so the new clip starts at its beginning and fades in from
    // silence. A null clip therefore just stops the voice.
    Stop();
    if (!clip) return;
    _clip = std::move(clip);
    FadeTo(State::Playing, fadeInSeconds);
}

// A fresh voice has a fade of 1 but no clip. Given a fade-out it would count as playing, and
// Advance would read the missing clip.
void Voice::Stop(float fadeOutSeconds) { FadeTo(State::Stopping, IsPlaying() ? fadeOutSeconds : 0); }

void Voice::Pause(float fadeOutSeconds) {
    if (_state == State::Playing) FadeTo(State::Pausing, fadeOutSeconds);
}

void Voice::Resume(float fadeInSeconds) {
    if (_state == State::Paused || _state == State::Pausing) FadeTo(State::Playing, fadeInSeconds);
}

float Voice::Gain() const { return IsPlaying() && !Mute ? std::clamp(Volume, 0.f, 1.f) * _fade : 0; }

void Voice::FadeTo(State state, float seconds) {
    const float target = state == State::Playing ? 1 : 0;
    _state = state;
    if (seconds <= 0) _fade = target;
    // The rate starts from the present level, so a reversal does not jump: resuming at 0.4 over 2
    // seconds gives 0.3 per second.
    _fadePerSecond = seconds > 0 ? (target - _fade) / seconds : 0;
    SettleFade();
}

void Voice::Advance(float seconds) {
    if (!IsPlaying()) return;
    _time += seconds * std::max(0.f, Pitch);
    if (_time >= _clip->Seconds()) {
        if (!Loop) return Stop();
        // Keeps the part beyond the end: 2.1 seconds into a 2 second clip becomes 0.1.
        _time = std::fmod(_time, _clip->Seconds());
    }
    _fade = std::clamp(_fade + _fadePerSecond * seconds, 0.f, 1.f);
    SettleFade();
}

void Voice::SettleFade() {
    if (_fade > 0) return;
    // A paused voice leaves at the next line with its clip and time intact, for Resume.
    if (_state == State::Pausing) _state = State::Paused;
    if (_state != State::Stopping) return;
    _state = State::Stopped;
    _clip.reset();
    _time = 0;
    Audio::Silence(*this);
}

}  // namespace rt
