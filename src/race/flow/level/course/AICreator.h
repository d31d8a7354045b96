#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "race/builder/config/BlockDataForCar.h"

namespace rt::VyRace {

class AIConfigSo;

/// A level's opponent: its car, and by this node's x its lane.
class AICreator : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<BlockDataForCar> GetPreviewBlockData() const;
    /// Puts the car on the start line.
    void ShowAi() const;

private:
    std::shared_ptr<AIConfigSo> _config;
};

}  // namespace rt::VyRace
