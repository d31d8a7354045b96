// The numbers in these recipes are seconds, hertz and relative gains.

#include <array>
#include <cmath>

#include "Instruments.h"
#include "Recipe.h"

namespace rt::sounds {
namespace {

using enum Shape;

// Ingredients

Wave Thump(float seconds, float fromHertz, float toHertz) {
    // The pitch falls during the first half and rests on toHertz for the second: Thump(0.14f, 330,
    // 150) takes 0.07 seconds to get down.
    return Wave::Tone(Sine, seconds, Glide(fromHertz, toHertz, seconds / 2)).Struck().Saturate(2);
}

Wave Burst(float seconds, float fromHertz, float toHertz) {
    // The filter closes over the whole length, so the noise grows duller as it fades. Normalize(1)
    // brings bursts to the same level, so that the gains in the recipes compare whatever the
    // cutoffs.
    return Wave::Noise(seconds).LowPass(Glide(fromHertz, toHertz, seconds)).Struck().Normalize(1);
}

Wave Sweep(float seconds, float fromHertz, float toHertz) {
    // Both times are shares of the length, together 0.95 of it, so they fit a sweep of 0.14
    // seconds as well as one of 0.8.
    return Wave::Noise(seconds, 5).BandPass(Glide(fromHertz, toHertz, seconds), 1.8f).Held(seconds * 0.35f, seconds * 0.6f).Normalize(1);
}

/// Struck metal: overtones that are no multiples of each other.
Wave Clang(float seconds, float hertz) {
    Wave clang;
    // Higher overtones are shorter and softer: the one at 4.4 lasts less than half the time, at a
    // gain of about 0.23.
    for (float overtone : {1.f, 1.59f, 2.32f, 3.17f, 4.4f})
        clang.Add(Wave::Tone(Sine, seconds / std::sqrt(overtone), hertz * overtone).Struck(0.001f), 1 / overtone);
    return clang.Normalize(1);
}

/// Pieces that land one after another, each quieter than the last.
Wave Debris(int pieces, float seconds, float hertz) {
    // A hundredth of a second of noise serves as a table of random numbers. The fixed seed repeats
    // the same pattern on every run, and pieces must not exceed the number of samples.
    const Wave dice = Wave::Noise(0.01f, 7);
    Wave debris;
    for (int piece = 0; piece < pieces; ++piece) {
        // Progress stays below 1, so even the last piece keeps a gain above 0.2: four pieces get
        // 1, 0.8, 0.6 and 0.4. The first has progress 0 and lands at 0 whatever its luck.
        const float luck = dice.Samples()[piece], progress = static_cast<float>(piece) / static_cast<float>(pieces);
        debris.Add(Clang(0.07f, hertz * (1 + 0.4f * luck)), 1 - 0.8f * progress, seconds * progress * (1 + 0.08f * luck));
    }
    return debris;
}

/// One cylinder firing.
Wave Putt(float hertz, unsigned seed) {
    // The cutoff follows at seven times the pitch, so a putt keeps its timbre at any speed. The
    // seed lets firings differ in their noise.
    return Wave::Tone(Saw, 0.07f, Glide(hertz * 1.3f, hertz, 0.04f))
        .Add(Wave::Noise(0.07f, seed), 0.7f)
        .LowPass(Steady(hertz * 7), 1.2f)
        .Struck(0.004f);
}

/// A four-cylinder engine whose cylinders are not quite alike.
Wave Engine(float seconds, int firings, float hertz) {
    // Keep the number of firings a multiple of four, as 68 and 48 are, so that the pattern runs on
    // unbroken where the loop starts over.
    constexpr std::array Cylinders{1.f, 0.68f, 0.86f, 0.6f};
    Wave engine;
    for (int firing = 0; firing < firings; ++firing)
        engine.Add(Putt(hertz, firing), Cylinders[firing % Cylinders.size()],
                   seconds * static_cast<float>(firing) / static_cast<float>(firings));
    // The last putts outlast the loop: of 68 firings in one second, the last starts at about 0.985
    // and lasts 0.07. Fold brings that tail back to the start, so that the repeat has no gap.
    return engine.HighPass(45).Fold(seconds);
}

// Interface and garage

Wave Click() { return Wave::Tone(Sine, 0.09f, Glide(520, 900, 0.04f)).Struck().Add(WoodBlock(), 0.3f); }
// The step down from Eb3 to A2 is a tritone, a dissonant interval, and the filter dulls it.
Wave ClickWrong() { return Phrase(Lead, "Eb3 . A2 -", 0.065f).LowPass(1200); }
// The metallic part comes 0.055 seconds late, so that thump and click are heard one after the
// other.
Wave BlockPlace() { return Thump(0.14f, 330, 150).Add(WoodBlock(), 0.5f).Add(Clang(0.1f, 1320), 0.35f, 0.055f); }
Wave BlockLift() { return Wave::Tone(Triangle, 0.16f, Glide(280, 760, 0.09f)).Struck(0.008f); }
Wave Upgrade() { return Phrase(Bell, "G5 B5 D6 G6 B6", 0.06f).Add(Sweep(0.35f, 900, 5000), 0.3f).Room(0.5f); }
Wave Purchase() { return Debris(7, 0.3f, 2400).Add(Phrase(Bell, "E6 A6 -", 0.09f), 1.1f, 0.1f).Room(0.3f); }

// Starting and finishing

Wave Versus() {
    // The three hits share the offset 0.09 and so strike as one, while the sweep of 0.14 seconds
    // is ending. Move them together.
    return Sweep(0.14f, 600, 3500)
        .Add(Thump(0.6f, 150, 45), 1.5f, 0.09f)
        .Add(Clang(0.9f, 330), 0.9f, 0.09f)
        .Add(Burst(0.6f, 7000, 900), 0.7f, 0.09f)
        .Room(0.6f);
}

Wave EngineStart() {
    // Firings per second as a bell curve over time: about 43 at 0.3 seconds, 122 at the peak at
    // 0.8 and back near 42 at 1.6.
    const auto revs = [](float t) { return 42 + 80 * std::exp(-std::pow((t - 0.8f) * 4, 2.f)); };
    Wave start = Wave::Tone(Saw, 0.4f, Wobble(Steady(170), 11, 0.25f)).LowPass(900).Held(0.02f, 0.1f).Normalize(0.35f);
    // The step is the time between two firings, about 23 milliseconds at first and 8 at the peak,
    // so the putts crowd together and rise in pitch as the engine revs up. They set in at 0.3,
    // under the last tenth of a second of the starter's tone. The seed comes from the time, so it
    // changes from putt to putt.
    for (float t = 0.3f; t < 1.6f; t += 1 / revs(t)) start.Add(Putt(60 + revs(t) * 0.7f, static_cast<unsigned>(t * SampleRate)), 0.8f, t);
    return start.Held(0.01f, 0.45f);
}

Wave Win() {
    // The long final note is the ninth step in all three phrases, so the bells enter with it at 8
    // * 0.105 = 0.84. A change of tempo has to move that offset too.
    return Phrase(Brass, "G4 C5 E5 G5 - E5 G5 - C6 - - - - -", 0.105f)
        .Add(Phrase(Brass, ". . . E4 - . D4 - E5 - - - - -", 0.105f), 0.6f)
        .Add(Phrase(RoundBass, ". . . C3 - . G2 - C3 - - - - -", 0.105f))
        .Add(Phrase(Bell, "C6 E6 G6 C7", 0.07f), 0.6f, 0.84f)
        .Room(0.5f);
}

Wave Lose() {
    // Both voices fall by a semitone on every third step and so keep the same interval. The filter
    // closes over 1.7 seconds, a little longer than the 16 steps of 0.1.
    return Phrase(Brass, "G4 - . F#4 - . F4 - . E4 - - - - - -", 0.1f)
        .Add(Phrase(RoundBass, "Eb3 - . D3 - . Db3 - . C3 - - - - - -", 0.1f), 0.8f)
        .LowPass(Wobble(Glide(1800, 600, 1.7f), 3.3f, 0.4f), 1.5f)
        .Room(0.4f);
}

Wave ChestOpen() {
    // Creak, thump and bells overlap in turn: the thump falls at 0.18, just before the creak ends
    // at 0.2, and the bells start at 0.24.
    return Wave::Tone(Saw, 0.2f, Glide(70, 130, 0.2f))
        .BandPass(Steady(900), 3)
        .Held(0.03f, 0.04f)
        .Add(Thump(0.2f, 220, 90), 0.7f, 0.18f)
        .Add(Phrase(Bell, "C6 E6 G6 B6 D7", 0.06f), 0.45f, 0.24f)
        .Room(0.5f);
}

// On the track

Wave Coin() { return Phrase(Bell, "A5", 0.01f).Add(Phrase(Bell, "E6", 0.05f), 1, 0.06f); }
Wave Knock() { return Thump(0.22f, 240, 80).Add(Burst(0.14f, 4000, 600), 0.7f).Add(Debris(4, 0.2f, 620), 0.4f); }
// The phrase opens with a rest, so its first drop is heard 0.05 seconds into the splash.
Wave Splash() { return Burst(0.7f, 6000, 700).HighPass(350).Add(Phrase(Marimba, ". E5 . A5 F5 . C6", 0.05f), 0.1f); }
Wave Bounce() { return Wave::Tone(Triangle, 0.55f, Wobble(Glide(130, 420, 0.3f), 19, 0.13f)).Struck(0.006f); }
Wave WallBreak() { return Thump(0.35f, 170, 55).Add(Burst(0.5f, 3500, 400)).Add(Debris(11, 0.6f, 430), 0.5f, 0.05f); }

Wave Boost() { return Sweep(0.7f, 400, 4500).Add(Wave::Tone(Saw, 0.6f, Glide(160, 900, 0.6f)).LowPass(2200).Held(0.05f, 0.4f), 0.4f); }

Wave Jet() {
    // The noise opens within 0.5 seconds while the faint whine climbs for 1.5, so the jet still
    // seems to speed up once it is loud.
    return Wave::Noise(4).LowPass(Glide(500, 1500, 0.5f)).Add(Wave::Tone(Sine, 4, Glide(700, 1900, 1.5f)), 0.025f).Held(0.08f, 1.2f);
}

Wave Screech() {
    // The wave is 1.3 seconds long for a loop of 1; CrossFold uses the rest to blend the end into
    // the start. The narrow bands at 1150 and 1780 hertz are no multiples of each other, which
    // makes the squeal harsh.
    return Wave::Noise(1.3f)
        .BandPass(Wobble(Steady(1150), 7, 0.04f), 22)
        .Add(Wave::Noise(1.3f, 9).BandPass(Wobble(Steady(1780), 9, 0.03f), 26), 0.5f)
        .CrossFold(1);
}

// Weapons and damage

Wave Explosion() { return Burst(1.1f, 2600, 120).Add(Thump(0.7f, 120, 36)).Saturate(1.6f).Room(0.5f); }
Wave PartBreak() { return Burst(0.45f, 4500, 300).Add(Thump(0.3f, 190, 55)).Add(Debris(8, 0.5f, 950), 0.45f, 0.06f); }
Wave SpikeHit() { return Clang(0.25f, 780).Add(Thump(0.1f, 280, 120), 0.7f).Add(Burst(0.05f, 8000, 3000), 0.5f); }
Wave Crash() { return Thump(0.32f, 160, 50).Add(Clang(0.4f, 240), 0.7f).Add(Burst(0.25f, 4000, 500), 0.7f); }
Wave BulletHit() { return Clang(0.13f, 1250).Add(Burst(0.08f, 6000, 1200), 0.8f); }
Wave GunShot() { return Burst(0.2f, 6000, 400).Add(Thump(0.16f, 420, 80), 0.9f).Saturate(1.5f); }

Wave Laser() {
    // The pitch drops within 0.16 seconds and then stays around 220 hertz. The sine at 663 lies 3
    // hertz off the third harmonic of that, 660, so the held beam shimmers.
    return Wave::Tone(Saw, 4, Wobble(Glide(1700, 220, 0.16f), 27, 0.03f))
        .Add(Wave::Tone(Sine, 4, Wobble(Steady(663), 8, 0.01f)), 0.5f)
        .LowPass(Wobble(Steady(1600), 5, 0.3f), 2)
        .Gain(Glide(1, 0.5f, 0.3f))
        .Held(0.01f, 1);
}

Wave Flame() {
    // Wobbles at 13 and 5.3 hertz are nested, so the flicker does not settle into a plain beat.
    // The hiss has a seed of its own, which keeps it independent of the main noise.
    return Wave::Noise(4)
        .LowPass(Wobble(Wobble(Glide(1800, 750, 0.4f), 13, 0.25f), 5.3f, 0.2f))
        .Add(Wave::Noise(4, 4).HighPass(4000), 0.04f)
        .Held(0.06f, 1);
}

Wave SawHit() {
    return Wave::Tone(Saw, 0.28f, Wobble(Glide(640, 470, 0.28f), 65, 0.12f))
        .Add(Wave::Noise(0.28f), 0.7f)
        .BandPass(Steady(2100), 1.2f)
        .Held(0.006f, 0.18f);
}

}  // namespace

// Holds the functions, not their waves, so nothing is synthesized until a recipe's function is
// called. The entries with true are those whose waves end in Fold or CrossFold; keep the two
// together.
std::vector<Recipe> EffectRecipes() {
    return {
        {"UISounds/click.mp3", Click},
        {"UISounds/click-wrong.mp3", ClickWrong},
        {"Sound/coin.mp3", Coin},
        {"Sound/block-place.mp3", BlockPlace},
        {"Sound/block-lift.mp3", BlockLift},
        {"Sound/versus.mp3", Versus},
        {"Sound/win.mp3", Win},
        {"Sound/lose.mp3", Lose},
        {"Sound/knock.mp3", Knock},
        {"Sound/jet.mp3", Jet},
        {"Sound/missile-launch.mp3", [] { return Sweep(0.8f, 3200, 700).Add(Thump(0.2f, 260, 70)); }},
        {"Sound/explosion.mp3", Explosion},
        {"Sound/splash.mp3", Splash},
        {"Sound/bounce.mp3", Bounce},
        {"Sound/boost.mp3", Boost},
        {"Sound/checkpoint.mp3", [] { return Phrase(Marimba, "C5 G5 C6 -", 0.08f).Room(0.5f); }},
        {"Sound/countdown-tick.mp3", [] { return Phrase(Organ, "E5", 0.15f); }},
        {"Sound/countdown-go.mp3", [] { return Phrase(Organ, "E6", 0.45f).Add(Phrase(Brass, "E5", 0.45f), 0.5f); }},
        {"Sound/wall-break.mp3", WallBreak},
        {"Sound/chest-open.mp3", ChestOpen},
        {"Sound/upgrade.mp3", Upgrade},
        {"Sound/landing.mp3", [] { return Thump(0.22f, 150, 55).Add(Burst(0.15f, 1200, 300), 0.5f); }},
        {"Sound/purchase.mp3", Purchase},
        {"Sound/whoosh.mp3", [] { return Sweep(0.35f, 500, 2600); }},
        {"Sound/part-break.mp3", PartBreak},
        {"Sound/spike-hit.mp3", SpikeHit},
        {"Sound/crash.mp3", Crash},
        {"Sound/laser.mp3", Laser},
        {"Sound/bullet-hit.mp3", BulletHit},
        {"Sound/flame.mp3", Flame},
        {"Sound/gun-shot.mp3", GunShot},
        {"Sound/saw-hit.mp3", SawHit},
        {"Sound/engine-start.mp3", EngineStart},
        // The engine group plays at full volume and has no table, so these two carry their level in the file.
        {"Sound/engine-quorrel.wav", [] { return Engine(1, 68, 125); }, true, 0.2f},
        {"Sound/engine-brastle-idle.mp3", [] { return Engine(2, 48, 88); }, true, 0.18f},
        {"Sound/tyre-screech.wav", Screech, true, 0.4f},
    };
}

}  // namespace rt::sounds
