#pragma once

#include <vector>

#include "race/builder/car/physics/ZevoWheel.h"

namespace rt::VyRace {

class PlatformItem;
class SceneItemSlowdownWater;
class VyCarWheel;

/// Hears when a wheel gets wet, and when it is dry again.
class ICarWheelDelegate : public Object {
public:
    virtual void OnWaterTrigger(VyCarWheel& wheel, SceneItemSlowdownWater& water, bool enter) = 0;
};

/// The game's wheel: it knows the water it is in and the platforms it stands on, and splashes.
class VyCarWheel : public ZevoWheel {
public:
    Handle<ICarWheelDelegate> Delegate;

    bool InWater() const { return !_enterWaterIds.empty(); }
    bool OnPlatform() const { return !_enterPlatformIds.empty(); }
    /// The splash follows the wheel until it is out of the water.
    void ShowWaterFx(float waterLine);
    void IgnoreBodyCollision(Collider& collider);

    void initialize(ZevoPlayer& player) override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void OnDisable() override { HideWaterFx(); }
    void HideWaterFx();

    // Once for each entry that has not been left yet.
    std::vector<Handle<SceneItemSlowdownWater>> _enterWaterIds;
    std::vector<Handle<PlatformItem>> _enterPlatformIds;
    int _fxEntityId = 0;  ///< 0 for none
};

}  // namespace rt::VyRace
