#pragma once

#include <string_view>

#include "Wave.h"

namespace rt::sounds {

/// Plays one note of a pitch for a length of time; the wave may ring on beyond it.
using Instrument = Wave (*)(float hertz, float seconds);

Wave Marimba(float hertz, float seconds);
Wave Bell(float hertz, float seconds);
Wave Pluck(float hertz, float seconds);
Wave Brass(float hertz, float seconds);
Wave Whistle(float hertz, float seconds);
Wave Lead(float hertz, float seconds);
Wave Organ(float hertz, float seconds);
Wave RoundBass(float hertz, float seconds);
Wave GrowlBass(float hertz, float seconds);

Wave Kick();
Wave Snare();
Wave Hat();
Wave WoodBlock();

/// The pitch of a note written like "A4", "F#5" or "Bb2". Throws on anything else.
float Pitch(std::string_view note);

/// Plays words separated by blanks, one a step: a note, "-" to hold the one before, or "." to rest. "|" marks a bar
/// for the reader and takes no time.
Wave Phrase(Instrument instrument, std::string_view notes, float stepSeconds);

}  // namespace rt::sounds
