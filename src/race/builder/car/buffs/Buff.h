#pragma once

#include "engine/core/Math.h"

namespace rt::VyRace {

class CarBuilderEntity;

/// What a buff does to one of its type that is there already.
enum class BuffStackType {
    None,            ///< nothing
    AppendDuration,  ///< adds its duration to the other's
    ResetDuration,   ///< brings the other back to the full duration
    Unit,            ///< it is refused
};

enum class BuffType { None, SpeedUp };

/// A passing effect that a pad puts on a car.
class Buff {
public:
    virtual ~Buff() = default;

    float Duration = 0;       ///< seconds
    float RemainingTime = 0;  ///< seconds
    int StackingCount = 1;    ///< how many of its type may run before `StackType` applies

    virtual BuffStackType StackType() const { return BuffStackType::None; }
    virtual BuffType Type() const { return BuffType::None; }
    /// It is over, and goes at the next update.
    bool Invalid() const { return _invalid; }

    virtual void OnInit(CarBuilderEntity& car);
    virtual void OnStart(CarBuilderEntity& /*car*/) {}
    virtual void OnUpdate(float /*dt*/, CarBuilderEntity& /*car*/) {}
    virtual void OnExit(CarBuilderEntity& /*car*/) {}

protected:
    bool _invalid = false;
};

class BuffSpeedUp : public Buff {
public:
    BuffSpeedUp(float duration, float speed) : Speed(speed) { Duration = duration; }

    float Speed;  ///< added to the car's boost input

    BuffStackType StackType() const override { return BuffStackType::ResetDuration; }
    BuffType Type() const override { return BuffType::SpeedUp; }
    void OnStart(CarBuilderEntity& car) override;
    void OnUpdate(float dt, CarBuilderEntity& car) override;
    void OnExit(CarBuilderEntity& car) override;
};

/// One impulse; it then lingers, so that the rest of the car does not set the pad off again.
class BuffJump : public Buff {
public:
    explicit BuffJump(Vec3 targetVelocity) : TargetVelocity(targetVelocity) {}

    Vec3 TargetVelocity;  ///< world space, units per second

    BuffStackType StackType() const override { return BuffStackType::Unit; }
    void OnStart(CarBuilderEntity& car) override;
    void OnUpdate(float dt, CarBuilderEntity& car) override;

private:
    float _delay = 0.4f;  ///< seconds left to linger
};

}  // namespace rt::VyRace
