#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Wave.h"

namespace rt::sounds {

/// How to make one of the game's sound files.
struct Recipe {
    std::string File;  ///< below Assets/GameUniversalAssets/; the ending picks the format
    std::function<Wave()> Make;
    bool Loops = false;
    float Peak = 0.7f;  ///< of full scale; the rest is headroom for the encoder and for sounds that overlap
};

std::vector<Recipe> EffectRecipes();
std::vector<Recipe> MusicRecipes();

}  // namespace rt::sounds
