/*
 * Holds an opponent's car as a list of placed blocks, exposed as a single data field.
 */
#pragma once

#include <vector>

#include "engine/scene/data/Fields.h"
#include "race/builder/config/BlockDataForCar.h"

namespace rt::VyRace {

/// An opponent's car.
class AIConfigSo : public Asset {
public:
    std::vector<BlockDataForCar> Blocks;

    void Describe(Fields& fields) override { fields("Blocks", Blocks); }
};

}  // namespace rt::VyRace
