#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace rt::sounds {

constexpr int SampleRate = 32000;

/// A value over time: seconds from a sound's start in, hertz or a gain out.
using Contour = std::function<float(float)>;

Contour Steady(float value);
/// Moves from one frequency to another in even musical steps, and stays there.
Contour Glide(float from, float to, float seconds);
/// Wobbles a contour by `depth` (a fraction of its value), `rate` times a second.
Contour Wobble(Contour centre, float rate, float depth);

enum class Shape { Sine, Triangle, Square, Saw };

/// A stretch of mono sound. The operations return the wave, so that a recipe reads as one chain.
class Wave {
public:
    Wave() = default;
    explicit Wave(std::vector<float> samples) : _samples(std::move(samples)) {}

    static Wave Tone(Shape shape, float seconds, const Contour& hertz);
    static Wave Tone(Shape shape, float seconds, float hertz) { return Tone(shape, seconds, Steady(hertz)); }
    /// White noise; one seed gives the same noise on every machine.
    static Wave Noise(float seconds, unsigned seed = 1);

    Wave& Gain(const Contour& gain);
    /// A quick rise and an exponential fall that reaches silence exactly at the end.
    Wave& Struck(float attackSeconds = 0.003f);
    /// Full level between a smooth rise and a smooth fall.
    Wave& Held(float attackSeconds, float releaseSeconds);

    Wave& LowPass(const Contour& hertz, float resonance = 0.7f);
    Wave& LowPass(float hertz) { return LowPass(Steady(hertz)); }
    Wave& BandPass(const Contour& hertz, float resonance);
    Wave& HighPass(float hertz);
    /// Rounds off the peaks, which adds overtones that a small speaker can play.
    Wave& Saturate(float drive);
    /// Adds a small room, and `tailSeconds` for it to die away.
    Wave& Room(float wet, float tailSeconds = 0.4f);

    /// Mixes another wave in, growing to hold it.
    Wave& Add(const Wave& other, float gain = 1, float atSeconds = 0);
    /// Cuts to a loop: whatever rings past the end is mixed into the start, where it is heard on the next round.
    Wave& Fold(float loopSeconds);
    /// Cuts a steady noise to a loop by cross-fading its surplus into its start.
    Wave& CrossFold(float loopSeconds);
    Wave& Normalize(float peak);

    const std::vector<float>& Samples() const { return _samples; }
    float Seconds() const { return static_cast<float>(_samples.size()) / SampleRate; }
    float Peak() const;

private:
    enum class Band { Low, Middle, High };
    Wave& Filter(Band band, const Contour& hertz, float resonance);

    std::vector<float> _samples;
};

}  // namespace rt::sounds
