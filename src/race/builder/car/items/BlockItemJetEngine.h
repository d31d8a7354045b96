#pragma once

#include <optional>

#include "engine/render/effects/ParticleSystem.h"
#include "race/builder/car/items/Item.h"
#include "race/builder/car/items/MlTimeline.h"

namespace rt::VyRace {

/// Pushes its car along the course, with a flame and a roar, for as long as it lasts.
class BlockItemJetEngine : public BlockItem {
private:
    void OnInit() override;
    void OnItemStart(CarBuilderEntity& effectTarget) override;
    void OnExit() override;
    void CreateTimeline();

    std::shared_ptr<MlTimeline> _assistTimeline;
    float _force = 10;  ///< acceleration of the car's body, units per second squared
    Handle<ParticleSystem> _fireParticle;
    int mSoundId = -1;  ///< -1 for none
    std::optional<int> engineSoundPlayId;
};

}  // namespace rt::VyRace
