/*
 * Renders looping tunes from text patterns. Perform plays a song's melody through Phrase, then
 * walks the chord list and mixes in one bar of Accompany and one of Drum for each chord. The chord
 * list therefore sets the length of the loop, and the melody has to be written to the same number
 * of bars. What still rings at the end is folded back into the start, so everything is mixed
 * before the fold and the final level is set after it.
 */
#include <array>
#include <cmath>
#include <sstream>

#include "Instruments.h"
#include "Recipe.h"

namespace rt::sounds {
namespace {

// Ties the bar length in Perform to the steps that Accompany reads.
constexpr int EighthsPerBar = 8;

/// A tune in four-four time. The accompaniment is one bar long and follows the chords.
struct Song {
    float BeatsPerMinute;
    // The number of names is the number of bars in the loop.
    const char* Chords;  ///< one a bar: a root, with "m" for minor
    Instrument Voice;
    const char* Melody;  ///< eighths, as Phrase reads them
    Instrument BassVoice;
    // Needs eight characters, as Accompany indexes steps 0 to 7 without a check; the same holds
    // for Strum.
    std::string_view Bass;  ///< eighths: 1, 3, 5 and 8 are notes of the chord, "-" holds, "." rests
    Instrument ChordVoice;
    std::string_view Strum;  ///< eighths: "x" plays the chord
    // Sixteen characters fill a bar; more would spill into the next one.
    std::string_view Drums;  ///< sixteenths: kick, snare, hat, wood block
};

// 16 chords at 30 / 108 = 0.278 s an eighth make a loop of about 35.6 s. There is no "s" in the
// drums, so Perform adds no fills.
constexpr Song Garage{108,
                      "C Am F G  C Am Dm G  F G Em Am  F G C C",
                      Marimba,
                      "E5 . G5 E5 . C5 D5 E5 | C5 - . A4 . . C5 D5 | C5 . A4 C5 . F5 E5 C5 | D5 - - . G4 A4 B4 D5 | "
                      "E5 . G5 E5 . C5 D5 E5 | A5 - . E5 . . G5 E5 | F5 . D5 F5 . A5 G5 F5 | G5 - - . D5 - . .    | "
                      "A5 - . A5 G5 . F5 .   | G5 - . D5 . . E5 F5 | G5 - . G5 E5 . B4 .   | C5 - E5 - A5 - . G5  | "
                      "A5 . F5 . C5 . F5 A5  | G5 . D5 . B4 . D5 F5 | E5 - G5 - D5 - E5 .  | C5 - - . . G4 C5 D5",
                      RoundBass,
                      "1-.51-5.",
                      Pluck,
                      ".x.x.x.x",
                      "k.h.w.h.k.k.w.hh"};

// 20 bars of 1.6 s make 32 s, with drum fills in bars 8 and 16. The last three notes lead back
// into the D5 that opens the loop.
constexpr Song Race{150,
                    "D D G A  D Bm G A  Bm G D A  Bm G Em A  G A D D",
                    Lead,
                    "D5 - F#5 A5 - F#5 A5 B5 | A5 - - F#5 - . D5 E5 | G5 - B5 - A5 G5 - F#5 | E5 - - - . A4 B4 C#5 | "
                    "D5 - F#5 A5 - F#5 A5 B5 | D6 - - B5 - . F#5 A5 | B5 - G5 - D5 G5 - B5  | A5 - - - . . A5 A5   | "
                    "B5 - - F#5 - - D5 F#5   | G5 - - D5 - - G5 A5  | F#5 - - A5 - - F#5 D5 | E5 - - - C#5 - E5 -  | "
                    "B5 - - F#5 - - B5 C#6   | D6 - - B5 - - G5 A5  | B5 - G5 - E5 - G5 B5  | C#6 - - - A5 - - .   | "
                    "B5 B5 . B5 . A5 G5 .    | A5 A5 . A5 . G5 E5 . | F#5 - A5 - D6 - - -   | . . . . . A4 B4 C#5",
                    GrowlBass,
                    "11811585",
                    Pluck,
                    "x..x..x.",
                    "k.h.s.h.k.khs.h."};

constexpr Song Fight{138,
                     "Em Em C D  Em Em C B  Am Em C B  Am Em C B",
                     Brass,
                     "E4 . E4 G4 . E4 B4 -  | A4 G4 . E4 - - . . | E4 . E4 G4 . E4 C5 -  | A4 - F#4 - D4 - F#4 . | "
                     "E4 . E4 G4 . E4 B4 -  | D5 B4 . E5 - - . . | E5 . C5 . G4 . C5 E5  | D#5 - - B4 - - F#4 -  | "
                     "A4 - - C5 - - E5 -    | G5 - - E5 - - B4 - | C5 - E5 - G5 - E5 C5  | B4 - - - F#4 - B4 -   | "
                     "A4 - - C5 - - E5 A5   | G5 - F#5 E5 - - B4 - | C5 C5 . E5 . G5 E5 . | F#5 - - D#5 - B4 - .",
                     GrowlBass,
                     "11.11.85",
                     Pluck,
                     "x.xx.xx.",
                     "k.hks.h.k.k.s.hs"};

constexpr Song Victory{126,
                       "F Bb C F  Dm Bb C C",
                       Brass,
                       "C5 . F5 . A5 - - F5 | Bb5 - - F5 D5 - F5 . | G5 . E5 . C5 - E5 G5 | A5 - - - F5 - . . | "
                       "D5 . F5 . A5 - - F5 | D5 - F5 - Bb5 - A5 . | G5 - - E5 G5 - A5 Bb5 | C6 - - - . . . .",
                       RoundBass,
                       "1.5.8.5.",
                       Marimba,
                       ".x.x.xx.",
                       "k.h.s.hhk.h.s.h."};

constexpr Song Defeat{84,
                      "Am F Dm E  Am F E E",
                      Whistle,
                      "E5 - - C5 B4 - A4 - | C5 - - A4 F4 - - . | D5 - - F5 E5 - D5 - | B4 - - - G#4 - - . | "
                      "A4 - C5 - E5 - A5 - | F5 - - E5 C5 - A4 - | B4 - - D5 C5 - B4 - | E4 - - - - - . .",
                      RoundBass,
                      "1--.5--.",
                      Organ,
                      "..x...x.",
                      "k...h...w...h..."};

float Above(float hertz, int semitones) { return hertz * std::exp2(static_cast<float>(semitones) / 12); }

/// The same note, moved by octaves into the one that starts at `lowest`.
float InOctaveFrom(float lowest, float hertz) { return hertz / std::exp2(std::floor(std::log2(hertz / lowest))); }

/// Root, third, fifth and octave of a chord, in the bass register.
std::array<float, 4> ChordNotes(std::string name) {
    constexpr float LowestBass = 71;
    const bool minor = name.ends_with('m');
    if (minor) name.pop_back();
    // The octave digit only completes a name that Pitch accepts; InOctaveFrom decides the
    // register, so roots lie between 71 and 142 Hz.
    const float root = InOctaveFrom(LowestBass, Pitch(name + "2"));
    return {root, Above(root, minor ? 3 : 4), Above(root, 7), root * 2};
}

// Renders one bar on its own, so a bass hold cannot reach across the bar line, though the sound
// may ring past it.
Wave Accompany(const Song& song, const std::string& chord, float eighth) {
    constexpr float LowestChordNote = 215;
    const auto notes = ChordNotes(chord);
    Wave bar;
    for (size_t step = 0; step < EighthsPerBar; ++step) {
        const float at = static_cast<float>(step) * eighth;
        // The position in "1358" is also the index into the chord's notes. For "-" and "." find
        // returns npos, which fails the comparison.
        if (const size_t note = std::string_view("1358").find(song.Bass[step]); note < notes.size()) {
            // Without a later note or rest the search returns npos, and the minimum ends the note
            // at the bar. In "1--.5--." the first note runs from step 0 to 3, three eighths.
            const size_t end = std::min(song.Bass.find_first_not_of('-', step + 1), song.Bass.size());
            bar.Add(song.BassVoice(notes[note], static_cast<float>(end - step) * eighth), 0.6f, at);
        }
        if (song.Strum[step] == 'x')
            for (size_t note = 0; note < 3; ++note) bar.Add(song.ChordVoice(InOctaveFrom(LowestChordNote, notes[note]), eighth), 0.25f, at);
    }
    return bar;
}

Wave Drum(std::string_view pattern, float sixteenth) {
    Wave bar;
    for (size_t step = 0; step < pattern.size(); ++step) {
        const float at = static_cast<float>(step) * sixteenth;
        // A character without a case, such as ".", is a rest.
        switch (pattern[step]) {
            case 'k': bar.Add(Kick(), 0.7f, at); break;
            case 's': bar.Add(Snare(), 0.65f, at); break;
            case 'h': bar.Add(Hat(), 0.2f, at); break;
            case 'w': bar.Add(WoodBlock(), 0.3f, at); break;
        }
    }
    return bar;
}

Wave Perform(const Song& song) {
    constexpr std::string_view DrumFill = "k.h.s.h.k.s.s.ss";
    constexpr int BarsPerFill = 8;
    // A beat lasts 60 / BeatsPerMinute seconds, and an eighth is half of that.
    const float eighth = 30 / song.BeatsPerMinute, barSeconds = eighth * EighthsPerBar;

    // Only the melody gets the room. Its peak is set here so that the fixed gains of bass, chords
    // and drums stand in the same relation to it in each song.
    Wave mix = Phrase(song.Voice, song.Melody, eighth).Room(0.7f, 0.9f).Normalize(0.75f);
    std::istringstream chords(song.Chords);
    int bar = 0;
    for (std::string chord; chords >> chord; ++bar) {
        const float at = static_cast<float>(bar) * barSeconds;
        // Replaces the pattern of every eighth bar, but only in songs that use the snare, so the
        // others don't suddenly gain one.
        const bool fill = (bar + 1) % BarsPerFill == 0 && song.Drums.find('s') != song.Drums.npos;
        mix.Add(Accompany(song, chord, eighth), 1, at).Add(Drum(fill ? DrumFill : song.Drums, eighth / 2), 1, at);
    }
    // Folding adds the tail onto the start and can raise the peak, so the level is set afterwards.
    // Saturate then gets a peak of 1, which it leaves at 1 while lifting quieter parts.
    return mix.Fold(static_cast<float>(bar) * barSeconds).Normalize(1).Saturate(1.2f);
}

}  // namespace

// The songs are rendered only when Make is called. The true marks them as loops, which Produce
// writes without the lead-in and edge fades that would break the seam.
std::vector<Recipe> MusicRecipes() {
    return {
        {"Music/garage.mp3", [] { return Perform(Garage); }, true}, {"Music/race.mp3", [] { return Perform(Race); }, true},
        {"Music/fight.mp3", [] { return Perform(Fight); }, true},   {"Music/victory.mp3", [] { return Perform(Victory); }, true},
        {"Music/defeat.mp3", [] { return Perform(Defeat); }, true},
    };
}

}  // namespace rt::sounds
