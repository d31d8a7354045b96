#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "race/builder/car/physics/ZevoBody.h"
#include "race/builder/car/physics/ZevoWheel.h"

namespace rt::VyRace {

/// The root of a physical car. It hands the inputs to the wheels, and moves or stops the car as a whole.
class ZevoPlayer : public Component {
public:
    float motorDelta = 0;  ///< the share of the wheels' top speed to drive at, normally -1 to 1
    float steeringDelta = 0;
    float boostDelta = 0;  ///< counts from 0 to 1
    bool applyHandbrake = false;
    float boostMaxSpeedMultiplier = 2;
    float boostAccelerationMultiplier = 2;
    /// Nothing drives or levels a broken car.
    bool Broken = false;

    void Describe(Fields& fields) override;
    /// Sets up the body and the wheels below its node; call it once they are all there.
    void Init();

    void setMotor(float motor) { motorDelta = motor; }
    void setSteering(float steering) { steeringDelta = steering; }
    void setBoost(float boost) { boostDelta = boost; }
    void setHandbrake(bool isApplied) { applyHandbrake = isApplied; }
    float getMotor() const { return motorDelta; }
    float getSteering() const { return steeringDelta; }
    float getBoost() const { return boostDelta; }
    bool getHandbrake() const { return applyHandbrake; }

    // Before `Init` there is no body: these answer null or zero, and the moves do nothing.
    ZevoBody* getCarBody() const { return carBody.Get(); }
    Body* getRigidbody() const { return carBody ? &carBody->getRigidbody() : nullptr; }
    float getForwardVelocity() const { return carBody ? carBody->getForwardVelocity() : 0; }
    float getLateralVelocity() const { return carBody ? carBody->getLateralVelocity() : 0; }
    float getVerticalVelocity() const { return carBody ? carBody->getVerticalVelocity() : 0; }
    float getPitchAngle() const { return carBody ? carBody->getPitchAngle() : 0; }
    float getRollAngle() const { return carBody ? carBody->getRollAngle() : 0; }
    Vec3 getPosition() const { return carBody ? carBody->getPosition() : Vec3(0); }
    Quat getRotation() const { return carBody ? carBody->getRotation() : NoRotation; }
    Vec3 getInitialPosition() const { return initialPosition; }
    Quat getInitialRotation() const { return initialRotation; }

    /// The forward velocity as a share of the wheels' top speed.
    float getForwardVelocityDelta() const { return ShareOfMaxSpeed(getForwardVelocity()); }
    /// 0 for a car without a top speed.
    float ShareOfMaxSpeed(float speed) const;
    float getWheelsMaxSpeed() const;
    /// The fastest tread speed: backwards for mode -1, forwards for 1, either way for 0.
    float getWheelsMaxSpin(int mode) const;

    bool isGrounded() const { return CountGrounded() > 0; }
    bool isFullyGrounded() const { return CountGrounded() == wheels.size(); }
    bool isPartiallyGrounded() const { return isGrounded() && !isFullyGrounded(); }

    void immobilize();
    /// Leaves it free to settle on the ground.
    void immobilizeWithoutY();
    /// Moves the root to the body, while body and wheels stay where they are.
    void recenter();
    /// These four move body and wheels together, and keep their velocities.
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void translate(Vec3 offset) { setPosition(getPosition() + offset); }
    void rotate(Quat turn) { setRotation(getRotation() * turn); }
    void setParent(Node& parent);

private:
    void OnFixedUpdate() override;
    void OnDestroy() override;
    std::size_t CountGrounded() const;

    Handle<ZevoBody> carBody;
    std::vector<Handle<ZevoWheel>> wheels;
    Handle<Node> tempContainer;  ///< a sibling, which holds body and wheels while the root moves
    Vec3 initialPosition{0};
    Quat initialRotation = NoRotation;
};

}  // namespace rt::VyRace
