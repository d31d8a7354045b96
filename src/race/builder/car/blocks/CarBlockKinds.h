#pragma once

#include "race/builder/car/blocks/CarBlock.h"

namespace rt::VyRace {

/// Gives the car its mass, and the strength with which it keeps itself level.
class CarBlockBody : public CarBlock {
public:
    void OnCarInit(CarCtrl& carCtrl) override;
};

// These four act only through their colliders, their items and the car's summed properties.
class CarBlockBox : public CarBlock {};
class CarBlockJetEngine : public CarBlock {};
class CarBlockMissileBoom : public CarBlock {};
class CarBlockWing : public CarBlock {};

/// A plough: a snow wall weighs next to nothing for a car that has one.
class CarBlockSnowWallBoard : public CarBlock {
public:
    void OnCarBodyTriggerEnterEvent(Collider& other) override;
};

/// A drill, which does the same to a brick wall.
class CarBlockWallBoard : public CarBlock {
public:
    void Describe(Fields& fields) override;
    void OnCarBodyTriggerEnterEvent(Collider& other) override;

private:
    void OnUpdate() override;

    Handle<Node> _pro;  ///< spins about its forward axis
};

/// A screw that turns in water. Its thrust acts through the wheels.
class CarBlockWaterPropeller : public CarBlock {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    Handle<Node> _pro;  ///< spins about its forward axis
};

/// A rotor, which flies its car through an air space at the height of that space's target.
class CarBlockWingPropeller : public CarBlock {
public:
    void Describe(Fields& fields) override;
    void OnCarBodyTriggerStayEvent(Collider& other) override;

private:
    void OnFixedUpdate() override;
    void Fly(Body& body);

    Handle<Node> _propeller;     ///< spins about its up axis
    float _flyTimeDuration = 3;  ///< seconds that the climb takes
    bool _stayAirSpace = false;  ///< reported since the last step
    bool _stayAirSpaceLastFrame = false;
    Vec3 _targetPos{0};
    float _enterHeight = 0;
    float _flyTime = 0;
};

}  // namespace rt::VyRace
