#pragma once

#include <vector>

#include "race/flow/level/SceneItem.h"

namespace rt::VyRace {

/// Shows an effect when a car first enters the trigger on this node: dust from a wall, a flash from a pad.
class TouchEffect : public SceneItem {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;

    int _effect = 0;  ///< a row of the race's entity table
    Vec3 _offset{0};  ///< from this node, moved across into the car's lane; world axes
    std::vector<Handle<CarBuilderEntity>> _served;
};

}  // namespace rt::VyRace
