#pragma once

// Components of the physics lab that log what they touch or see.

#include <string_view>

#include "engine/scene/Component.h"

namespace rt {

/// Logs every contact and trigger event under its name.
class ContactLogger : public Component {
protected:
    explicit ContactLogger(std::string_view name) : _name(name) {}

private:
    void OnTriggerEnter(Collider&) override { Report("OnTriggerEnter"); }
    void OnTriggerStay(Collider&) override { Report("OnTriggerStay"); }
    void OnTriggerExit(Collider&) override { Report("OnTriggerExit"); }
    void OnCollisionEnter(const Collision&) override { Report("OnCollisionEnter"); }
    void OnCollisionStay(const Collision&) override { Report("OnCollisionStay"); }
    void OnCollisionExit(const Collision&) override { Report("OnCollisionExit"); }
    void Report(std::string_view event) const;

    std::string_view _name;
};

/// Has a moon. A gives it a push as a force, D the same as an acceleration.
class CubeBlueCtrl final : public ContactLogger {
public:
    CubeBlueCtrl() : ContactLogger("<color=#0000FF>Blue</color>") {}

    Handle<Node> TrsChild;

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
};

/// The camera watches it. A pushes it just as hard as friction holds a unit of mass, B gently the other way.
class CubeRedCtrl final : public ContactLogger {
public:
    CubeRedCtrl() : ContactLogger("<color=#FF0000>Red</color>") {}

private:
    void OnFixedUpdate() override;
};

class CubeYellowCtrl final : public ContactLogger {
public:
    CubeYellowCtrl() : ContactLogger("<color=#00FF00>Yellow</color>") {}
};

class WheelColliderAction final : public Component {
private:
    void OnCollisionStay(const Collision& collision) override;
};

class TestRigidbodyCollision final : public Component {
private:
    void OnCollisionEnter(const Collision& collision) override;
};

/// Looks ahead for a combat opponent.
class TestPhysicsRaycast final : public Component {
public:
    Handle<Node> StartPoint;

    void Describe(Fields& fields) override;

private:
    void OnFixedUpdate() override;
};

}  // namespace rt
