/*
 * Generates and processes mono sound as a list of float samples. Tone and Noise create a wave, and
 * the operations then change it in place and return it, so their order in a chain matters.
 * Contours are asked for a value at each sample's time, which lets pitch, cutoff and level move
 * through the same mechanism. The envelopes and Normalize all work through Gain, and the three
 * filters share one loop.
 */
#include "Wave.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace rt::sounds {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Rounds to the nearest sample: 0.0253 s is 809.6 samples and becomes 810.
size_t SampleCount(float seconds) { return static_cast<size_t>(std::lround(seconds * SampleRate)); }
float TimeOf(size_t sample) { return static_cast<float>(sample) / SampleRate; }

float SmoothStep(float x) {
    x = std::clamp(x, 0.f, 1.f);
    return x * x * (3 - 2 * x);
}

/// Takes the corner off a jump at phase 0, which would otherwise alias.
float SoftenJump(float phase, float step) {
    if (phase < step) return -std::pow(1 - phase / step, 2.f);
    if (phase > 1 - step) return std::pow(1 + (phase - 1) / step, 2.f);
    return 0;
}

float Oscillate(Shape shape, float phase, float step) {
    switch (shape) {
        case Shape::Sine: return std::sin(2 * Pi * phase);
        // The quarter-cycle shift makes it start at 0 and rise, like the sine.
        case Shape::Triangle: return 1 - 4 * std::abs(std::fmod(phase + 0.25f, 1.f) - 0.5f);
        // A square jumps twice a cycle, up at 0 and down at 0.5, hence the second correction with
        // its phase moved by half and its sign reversed.
        case Shape::Square: return (phase < 0.5f ? 1.f : -1.f) + SoftenJump(phase, step) - SoftenJump(std::fmod(phase + 0.5f, 1.f), step);
        case Shape::Saw: return 2 * phase - 1 - SoftenJump(phase, step);
    }
    return 0;
}

}  // namespace

Contour Steady(float value) {
    return [=](float) { return value; };
}

Contour Glide(float from, float to, float seconds) {
    // Equal times give equal ratios: from 170 to 48 Hz the midpoint is about 90 Hz, not 109. Both
    // ends must be above zero, and so must `seconds`.
    return [=](float t) { return from * std::pow(to / from, std::min(t / seconds, 1.f)); };
}

Contour Wobble(Contour centre, float rate, float depth) {
    return [=](float t) { return centre(t) * (1 + depth * std::sin(2 * Pi * rate * t)); };
}

Wave Wave::Tone(Shape shape, float seconds, const Contour& hertz) {
    std::vector<float> samples(SampleCount(seconds));
    float phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float step = hertz(TimeOf(i)) / SampleRate;
        samples[i] = Oscillate(shape, phase, step);
        // Adding up the phase, rather than multiplying frequency by time, keeps the wave
        // continuous while the pitch moves. The wrap keeps it below 1, as Oscillate expects.
        phase = std::fmod(phase + step, 1.f);
    }
    return Wave(std::move(samples));
}

Wave Wave::Noise(float seconds, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<float> samples(SampleCount(seconds));
    // The generator's raw output is fixed by the standard, while the library's distributions may
    // differ between implementations. The scale maps it to -1 to 1.
    for (float& sample : samples) sample = static_cast<float>(random() * (2.0 / std::mt19937::max()) - 1);
    return Wave(std::move(samples));
}

Wave& Wave::Gain(const Contour& gain) {
    for (size_t i = 0; i < _samples.size(); ++i) _samples[i] *= gain(TimeOf(i));
    return *this;
}

Wave& Wave::Struck(float attackSeconds) {
    constexpr float Steepness = 4.5f;
    const float length = Seconds();
    // The fall is tied to the wave's length, so a longer wave decays more slowly. Subtracting the
    // curve's end value, about 0.011, brings it to zero instead of a small step.
    return Gain([=](float t) { return SmoothStep(t / attackSeconds) * (std::exp(-Steepness * t / length) - std::exp(-Steepness)); });
}

Wave& Wave::Held(float attackSeconds, float releaseSeconds) {
    const float length = Seconds();
    // In a wave shorter than attack and release together the two ramps overlap, and it never
    // reaches full level.
    return Gain([=](float t) { return SmoothStep(t / attackSeconds) * SmoothStep((length - t) / releaseSeconds); });
}

Wave& Wave::LowPass(const Contour& hertz, float resonance) { return Filter(Band::Low, hertz, resonance); }
Wave& Wave::BandPass(const Contour& hertz, float resonance) { return Filter(Band::Middle, hertz, resonance); }
Wave& Wave::HighPass(float hertz) { return Filter(Band::High, Steady(hertz), 0.7f); }

// A state-variable filter in its trapezoidal form, which stays stable while the cutoff moves.
Wave& Wave::Filter(Band band, const Contour& hertz, float resonance) {
    constexpr float HighestCutoff = 0.45f * SampleRate;
    const float damping = 1 / resonance;
    float first = 0, second = 0;
    for (size_t i = 0; i < _samples.size(); ++i) {
        // The tangent grows without limit towards half the sample rate, so the cutoff stops at
        // 14400 Hz. Pluck's nine times the pitch gets there from 1600 Hz.
        const float g = std::tan(Pi * std::min(hertz(TimeOf(i)), HighestCutoff) / SampleRate);
        const float middle = (first + g * (_samples[i] - second)) / (1 + g * (g + damping));
        const float low = second + g * middle;
        const float high = _samples[i] - damping * middle - low;
        first = 2 * middle - first;
        second = 2 * low - second;
        // Scaling the middle band by the damping gives it a gain of 1 at the cutoff, whatever the
        // resonance.
        _samples[i] = band == Band::Low ? low : band == Band::High ? high : damping * middle;
    }
    return *this;
}

Wave& Wave::Saturate(float drive) {
    // The division keeps 1 at 1. With a drive of 1.6, a sample of 0.5 rises to about 0.72.
    for (float& sample : _samples) sample = std::tanh(sample * drive) / std::tanh(drive);
    return *this;
}

Wave& Wave::Room(float wet, float tailSeconds) {
    constexpr std::array EchoSeconds{0.0253f, 0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0509f};
    constexpr float Silence = 0.001f;
    constexpr float WallCutoff = 3500;
    // Grows first, so that the echoes below have space to ring out.
    _samples.resize(_samples.size() + SampleCount(tailSeconds));
    Wave room;
    for (float echoSeconds : EchoSeconds) {
        const size_t delay = SampleCount(echoSeconds);
        // Each pass loses just enough to be down to a thousandth after tailSeconds: 0.0253 s in a
        // 0.4 s tail gives about 0.65.
        const float feedback = std::pow(Silence, echoSeconds / tailSeconds);
        std::vector<float> echoes(_samples.size());
        for (size_t i = delay; i < echoes.size(); ++i) echoes[i] = feedback * (_samples[i - delay] + echoes[i - delay]);
        room.Add(Wave(std::move(echoes)), 1.f / EchoSeconds.size());
    }
    return Add(room.LowPass(WallCutoff), wet);
}

Wave& Wave::Add(const Wave& other, float gain, float atSeconds) {
    // atSeconds must not be negative, as the offset is unsigned.
    const size_t offset = SampleCount(atSeconds);
    _samples.resize(std::max(_samples.size(), offset + other._samples.size()));
    for (size_t i = 0; i < other._samples.size(); ++i) _samples[offset + i] += gain * other._samples[i];
    return *this;
}

Wave& Wave::Fold(float loopSeconds) {
    const size_t length = SampleCount(loopSeconds);
    // The modulo lets a tail longer than the loop wrap more than once. A wave shorter than the
    // loop is padded with silence by the resize.
    for (size_t i = length; i < _samples.size(); ++i) _samples[i % length] += _samples[i];
    _samples.resize(length);
    return *this;
}

Wave& Wave::CrossFold(float loopSeconds) {
    const float length = Seconds(), overlap = length - loopSeconds;
    // The surplus fades out as a cosine while the start fades in as a sine. Their squares add up
    // to 1, so the loudness of noise holds; halfway, both are at 0.71. The wave must be longer
    // than the loop.
    Gain([=](float t) { return std::sin(Pi / 2 * std::min({t / overlap, (length - t) / overlap, 1.f})); });
    return Fold(loopSeconds);
}

// Needs a wave that is not silent, since its peak is the divisor.
Wave& Wave::Normalize(float peak) { return Gain(Steady(peak / Peak())); }

float Wave::Peak() const {
    float peak = 0;
    for (float sample : _samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace rt::sounds
