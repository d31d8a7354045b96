#pragma once

#include "race/flow/level/SceneItem.h"

namespace rt::VyRace {

/// Breaks any car that touches it.
class CrashItem : public SceneItem {
    void OnCollisionEnter(const Collision& collision) override;
};

/// Breaks a car that hits it along its forward axis; one may drive over its top.
class CrashByForwardItem : public SceneItem {
    void OnCollisionEnter(const Collision& collision) override;
};

/// A pad that throws the car that drives over it.
class JumpItem : public SceneItem {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;

    Vec3 _force{0};  ///< the velocity that the car leaves with: world space, units per second
};

/// A pad that boosts the car that drives over it.
class SpeedUpItem : public SceneItem {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;

    float _duration = 1;  ///< seconds
    float _speed = 1;     ///< boost input, 0 to 1
};

/// A volume in which a rotor lifts its car to the height of the child "Target".
class AirSpace : public SceneItem {
public:
    static constexpr std::string_view Tag = "AirSpace";

    Vec3 TargetPosition{0};  ///< world space

private:
    void OnCreate() override { GetNode().SetTag(std::string(Tag)); }
    void OnStart() override;
};

}  // namespace rt::VyRace
