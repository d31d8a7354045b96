/*
 * Turns a level's opponent settings into a car entity in the lane where this node stands.
 */
#include "race/flow/level/course/AICreator.h"

#include "race/builder/car/AICarBuilderEntity.h"
#include "race/builder/config/AIConfigSo.h"
#include "race/flow/entities/RaceEntityExtension.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {

void AICreator::Describe(Fields& fields) { fields("Config", _config); }

// Returns a copy, so the lane change made in CarBuilderEntityData::From leaves the config as it
// was.
std::vector<BlockDataForCar> AICreator::GetPreviewBlockData() const { return _config ? _config->Blocks : std::vector<BlockDataForCar>(); }

void AICreator::ShowAi() const {
    // Without a config the list is empty: From logs an error and returns null, and ShowCar then
    // shows nothing.
    RaceEntityExtension::ShowCar<AICarBuilderEntity>(*GameLuncherEntry::Entity,
                                                     CarBuilderEntityData::From(GetPreviewBlockData(), GetNode().Position().x));
}

}  // namespace rt::VyRace
