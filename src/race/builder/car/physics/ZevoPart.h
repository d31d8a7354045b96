#pragma once

#include "engine/physics/bodies/Body.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/Node.h"

namespace rt::VyRace {

class ZevoPlayer;

/// What a car's body and its wheels have in common: a car, and contact hooks that a relay calls.
class ZevoPart : public Component {
public:
    ZevoPlayer* getParentPlayer() const { return parentPlayer.Get(); }

    virtual void onCollisionStay(const Collision& /*collision*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

protected:
    /// It is initialised and its car is not broken.
    bool IsDriven() const;
    /// Multiplies both velocities by `kept`, axis by axis.
    static void Halt(Body& body, Vec3 kept);

    Handle<ZevoPlayer> parentPlayer;  ///< none until it is initialised
};

/// Passes what the body on its node touches to a part of the car.
class ZevoBodyCollider : public Component {
public:
    Handle<ZevoPart> Part;

    void OnCollisionStay(const Collision& collision) override { Pass(&ZevoPart::onCollisionStay, collision); }
    void OnCollisionEnter(const Collision& collision) override { Pass(&ZevoPart::onCollisionEnter, collision); }
    void OnCollisionExit(const Collision& collision) override { Pass(&ZevoPart::onCollisionExit, collision); }
    void OnTriggerStay(Collider& other) override { Pass(&ZevoPart::onTriggerStay, other); }
    void OnTriggerEnter(Collider& other) override { Pass(&ZevoPart::onTriggerEnter, other); }
    void OnTriggerExit(Collider& other) override { Pass(&ZevoPart::onTriggerExit, other); }

private:
    template <class TContact>
    void Pass(void (ZevoPart::*hook)(TContact&), TContact& contact) {
        if (Part) (*Part.*hook)(contact);
    }
};

/// The relay of an axle, which also judges whether its tread touches anything.
class ZevoWheelCollider : public ZevoBodyCollider {
public:
    /// The best contact since it was last cleared: 1 on the tread, 0 on the flat of the wheel.
    float highDotSide = 0;

    void OnCollisionStay(const Collision& collision) override;
};

}  // namespace rt::VyRace
