// Makes every sound and music file of the game, then reads each back and measures what the player will hear.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sndfile.hh>

#include "Recipe.h"

namespace rt::sounds {
namespace {

namespace fs = std::filesystem;

constexpr float HighestPeak = 0.95f;
constexpr float LargestEdge = 0.02f;  ///< of full scale: a one-shot that starts or ends further from silence clicks
constexpr float LargestSeam = 1;
constexpr float LeadInSeconds = 0.008f;  ///< the encoder smears a sharp attack a little way back in time

void Write(const fs::path& path, const Wave& wave) {
    const bool mp3 = path.extension() == ".mp3";
    fs::create_directories(path.parent_path());
    SndfileHandle file(path.c_str(), SFM_WRITE, mp3 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1,
                       SampleRate);
    if (file.error()) throw std::runtime_error(path.string() + ": " + file.strError());
    if (mp3) {
        // Only a variable-rate file carries the tag that lets a decoder drop the padding, which a loop needs.
        int mode = SF_BITRATE_MODE_VARIABLE;
        double compression = 0.55;
        file.command(SFC_SET_BITRATE_MODE, &mode, sizeof mode);
        file.command(SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    }
    file.write(wave.Samples().data(), std::ssize(wave.Samples()));
}

Wave Read(const fs::path& path) {
    SndfileHandle file(path.c_str());
    if (file.error()) throw std::runtime_error(path.string() + ": " + file.strError());
    std::vector<float> samples(file.frames());
    samples.resize(file.read(samples.data(), std::ssize(samples)));
    return Wave(std::move(samples));
}

/// The jump from a loop's last sample to its first, over the largest jump in the 10 ms on either side of it.
float Seam(const std::vector<float>& samples) {
    constexpr size_t Window = SampleRate / 100;
    const size_t last = samples.size() - 1;
    float nearby = 0;
    for (size_t i = 0; i < Window; ++i)
        nearby = std::max({nearby, std::abs(samples[i + 1] - samples[i]), std::abs(samples[last - i] - samples[last - i - 1])});
    return std::abs(samples.front() - samples.back()) / nearby;
}

/// Returns whether the file came out clean.
bool Produce(const Recipe& recipe, const fs::path& folder) {
    Wave made = recipe.Make();
    if (!recipe.Loops) made = Wave().Add(made.HighPass(30).Held(0.001f, 0.01f), 1, LeadInSeconds);
    Write(folder / recipe.File, made.Normalize(recipe.Peak));

    const Wave heard = Read(folder / recipe.File);
    const auto& samples = heard.Samples();
    const float joint = recipe.Loops ? Seam(samples) : std::max(std::abs(samples.front()), std::abs(samples.back()));
    const bool clean =
        samples.size() == made.Samples().size() && heard.Peak() <= HighestPeak && joint <= (recipe.Loops ? LargestSeam : LargestEdge);
    fmt::print("{:32} {:5.2f} s  peak {:.2f}  {} {:.3f}  {}\n", recipe.File, heard.Seconds(), heard.Peak(), recipe.Loops ? "seam" : "edge",
               joint, clean ? "" : "FAULTY");
    return clean;
}

}  // namespace
}  // namespace rt::sounds

int main(int argc, char** argv) try {
    using namespace rt::sounds;
    if (argc != 2) {
        fmt::print(stderr, "usage: rattletrap-sounds Assets/GameUniversalAssets\n");
        return 2;
    }
    bool clean = true;
    for (const auto& recipes : {EffectRecipes(), MusicRecipes()})
        for (const Recipe& recipe : recipes) clean &= Produce(recipe, argv[1]);
    return clean ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
