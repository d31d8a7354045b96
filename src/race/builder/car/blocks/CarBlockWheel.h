#pragma once

#include <vector>

#include "race/builder/car/blocks/CarBlock.h"

namespace rt::VyRace {

/// Sets up the wheels below it from the catalogue or the player's tuning. In water they float, and push the car along.
class CarBlockWheel : public CarBlock {
public:
    void SetData(std::shared_ptr<BlockSo> config, Node& carTransform) override;
    void OnCarInit(CarCtrl& carCtrl) override;
    void DoBroken() override;
    /// Takes the wheels' nodes out of the block, to the car's root.
    void MoveWheelsToCar();

private:
    void OnFixedUpdate() override;
    void ConfigWheel(VyCarWheel& wheel) const;

    std::vector<Handle<VyCarWheel>> _wheels;
};

}  // namespace rt::VyRace
