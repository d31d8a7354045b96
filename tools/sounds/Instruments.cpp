/*
 * Builds notes and drum hits by layering tones and noise, then shaping them with filters and
 * envelopes. The pitched voices share one signature, so Phrase can play a written tune on
 * whichever it is given, with Pitch turning note names into hertz. Phrase passes the written
 * length, and several voices add a little to it so that their fade runs on under the next note.
 */
#include "Instruments.h"

#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

namespace rt::sounds {

using enum Shape;

Wave Marimba(float hertz, float seconds) {
    return Wave::Tone(Sine, seconds + 0.35f, hertz).Struck().Add(Wave::Tone(Sine, 0.12f, hertz * 4).Struck(), 0.3f);
}

// Each partial is struck before it is mixed in, so it decays over its own length: the higher ones
// are gone after 0.3 and 0.15 s while the fundamental rings on.
Wave Bell(float hertz, float seconds) {
    return Wave::Tone(Sine, seconds + 0.4f, hertz)
        .Struck()
        .Add(Wave::Tone(Sine, 0.3f, hertz * 2).Struck(), 0.35f)
        .Add(Wave::Tone(Sine, 0.15f, hertz * 3.01f).Struck(), 0.15f);
}

Wave Pluck(float hertz, float seconds) {
    return Wave::Tone(Saw, seconds + 0.15f, hertz).LowPass(Glide(hertz * 9, hertz * 2, 0.15f)).Struck();
}

// The second saw is 0.4% sharp, about 1.8 Hz at 440 Hz, so the pair drifts in and out of phase.
// The cutoff follows the pitch, which keeps the tone alike across the range.
Wave Brass(float hertz, float seconds) {
    const float length = seconds + 0.04f;
    return Wave::Tone(Saw, length, Wobble(Steady(hertz), 5.5f, 0.004f))
        .Add(Wave::Tone(Saw, length, hertz * 1.004f), 0.5f)
        .LowPass(Glide(hertz * 1.5f, hertz * 4.5f, 0.06f))
        .Held(0.015f, 0.07f);
}

Wave Whistle(float hertz, float seconds) {
    return Wave::Tone(Triangle, seconds + 0.06f, Wobble(Steady(hertz), 5, 0.005f)).Held(0.04f, 0.12f);
}

Wave Lead(float hertz, float seconds) {
    return Wave::Tone(Square, seconds + 0.02f, Wobble(Steady(hertz), 6, 0.003f))
        .LowPass(Glide(4500, 2200, 0.2f))
        .Gain(Glide(1, 0.65f, 0.15f))
        .Held(0.006f, 0.05f);
}

Wave Organ(float hertz, float seconds) {
    const float length = seconds + 0.05f;
    return Wave::Tone(Triangle, length, hertz).Add(Wave::Tone(Sine, length, hertz * 2.003f), 0.4f).Held(0.02f, 0.1f);
}

// Adds nothing to the length, so the release falls inside the written time and bass notes do not
// overlap.
Wave RoundBass(float hertz, float seconds) {
    return Wave::Tone(Triangle, seconds, hertz)
        .Add(Wave::Tone(Sine, seconds, hertz * 2), 0.45f)
        .Gain(Glide(1, 0.5f, 0.25f))
        .Held(0.006f, 0.05f);
}

Wave GrowlBass(float hertz, float seconds) {
    return Wave::Tone(Saw, seconds, hertz).LowPass(Glide(1500, 380, 0.14f), 1.3f).Held(0.005f, 0.04f);
}

Wave Kick() { return Wave::Tone(Sine, 0.22f, Glide(170, 48, 0.08f)).Struck(0.002f).Saturate(1.6f); }

Wave Snare() {
    return Wave::Noise(0.18f, 2)
        .BandPass(Steady(2600), 0.6f)
        .Struck(0.001f)
        .Add(Wave::Tone(Triangle, 0.1f, Glide(240, 170, 0.06f)).Struck(0.001f), 0.55f);
}

Wave Hat() { return Wave::Noise(0.06f, 3).HighPass(7000).Struck(0.001f); }

Wave WoodBlock() { return Wave::Tone(Sine, 0.06f, 880).Struck(0.001f).Add(Wave::Tone(Sine, 0.03f, 2150).Struck(0.001f), 0.4f); }

float Pitch(std::string_view note) {
    // The index of a letter is its distance in semitones above C, with "_" for the black keys.
    constexpr std::string_view Keyboard = "C_D_EF_G_A_B";
    constexpr float ConcertA = 440;
    const size_t key = note.empty() ? Keyboard.npos : Keyboard.find(note.front());
    if (key == Keyboard.npos || note.back() < '0' || note.back() > '8') throw std::invalid_argument("not a note: " + std::string(note));
    // No character of Keyboard is a digit, so a note that passed the check has at least two
    // characters and note[1] exists.
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const int fromA = static_cast<int>(key) - static_cast<int>(Keyboard.find('A')) + accidental;
    // "F#5" gives 5 - 9 + 1 = -3 semitones and one octave up: 440 * 2^(1 - 3/12), about 740 Hz.
    return ConcertA * std::exp2(static_cast<float>(note.back() - '4') + static_cast<float>(fromA) / 12);
}

Wave Phrase(Instrument instrument, std::string_view notes, float stepSeconds) {
    std::istringstream text{std::string(notes)};
    std::vector<std::string> steps(std::istream_iterator<std::string>{text}, {});
    std::erase(steps, "|");

    Wave phrase;
    for (size_t step = 0; step < steps.size(); ++step) {
        // Holds were already counted by the note before them; one that follows a rest stays
        // silent.
        if (steps[step] == "-" || steps[step] == ".") continue;
        size_t held = 1;
        while (step + held < steps.size() && steps[step + held] == "-") ++held;
        phrase.Add(instrument(Pitch(steps[step]), static_cast<float>(held) * stepSeconds), 1, static_cast<float>(step) * stepSeconds);
    }
    return phrase;
}

}  // namespace rt::sounds
