#pragma once

#include <vector>

#include "race/builder/car/physics/VyCarBody.h"
#include "race/builder/car/physics/VyCarWheel.h"
#include "race/builder/car/physics/ZevoPlayer.h"

namespace rt::VyRace {

enum class EntityOwnerTypeEnum { None, Player, AI };

/// The way in to a car's physics. It also holds the car in place until the countdown begins.
class CarCtrl : public Component {
public:
    EntityOwnerTypeEnum EntityOwnerType = EntityOwnerTypeEnum::None;

    /// Before anything else, and before the blocks are there. What the car's template lacks is logged and added.
    void Init(EntityOwnerTypeEnum ownerType);
    /// Once every block hangs below the body.
    void Assembly();
    void UpdateCarSizeAndMassCenter();

    ZevoPlayer& CarPlayer() const { return *_carPlayer; }
    VyCarBody& CarBody() const { return *_carBody; }
    Node& CarBodyTransform() const { return _carBody->GetNode(); }
    Body& GetRigidBody() const { return _carBody->getRigidbody(); }
    Vec3 GetPosition() const { return _carBody->getPosition(); }
    const std::vector<Handle<VyCarWheel>>& CarWheels() const { return _carWheels; }

    // Of the blocks' pivots, in the body's space: the highest (at least 0), the lowest (at most 0), and their extent along z.
    float CarHeight() const { return _carHeight; }
    float CarBodyMinY() const { return _carMinY; }
    float CarWidth() const { return _carWidth; }

    float MotorDelta() const { return _carPlayer->motorDelta; }
    void SetMotorDelta(float motor) { _carPlayer->motorDelta = motor; }
    float BoostDelta() const { return _carPlayer->boostDelta; }
    void SetBoostDelta(float boost) { _carPlayer->boostDelta = boost; }
    void ApplyHandbrake(bool apply) { _carPlayer->applyHandbrake = apply; }
    bool Broken() const { return _carPlayer->Broken; }
    void SetBroken(bool isBroken) { _carPlayer->Broken = isBroken; }
    /// Any wheel is.
    bool InWater() const;

private:
    void OnUpdate() override;

    float _carHeight = 0;
    float _carWidth = 0;
    float _carMinY = 0;
    Handle<VyCarBody> _carBody;
    Handle<ZevoPlayer> _carPlayer;
    std::vector<Handle<VyCarWheel>> _carWheels;
};

}  // namespace rt::VyRace
