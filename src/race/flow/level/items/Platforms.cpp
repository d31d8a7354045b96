/*
 * Drives bodies between two points in fixed steps. The base class counts down the rest and calls
 * Travel once it is over; Travel moves the body one step and calls Rest on arrival, which starts
 * the next countdown.
 */
#include "race/flow/level/items/Platforms.h"

#include "engine/core/runtime/Time.h"
#include "engine/physics/bodies/Body.h"
#include "engine/scene/data/Fields.h"

namespace rt::VyRace {
namespace {

constexpr float ArrivalDistance = 0.1f;  ///< world units

}  // namespace

void RailItem::Describe(Fields& fields) {
    fields.Required("Mover", _mover);
    fields.Required("StartPoint", _startPoint);
    fields.Required("EndPoint", _endPoint);
    fields("Interval", _interval);
    fields("Speed", Speed);
}

// The path is fixed in world space here, so moving the end points later does not change it.
void RailItem::OnCreate() { _path = {_startPoint->Position(), _endPoint->Position()}; }

void RailItem::OnFixedUpdate() {
    _remainInterval -= Time::FixedDelta;
    if (_remainInterval <= 0 && _mover) Travel(*_mover, Speed * Time::FixedDelta);
}

void MovingPlatformItem::Travel(Body& mover, float distance) {
    const Vec3 target = _path[_reachCount % 2];
    const Vec3 toGo = target - mover.Position();
    // What would remain after this step decides, so a step past the target counts as arrival too.
    // With steps of 0.04, a body 0.15 away moves on, and at 0.11 it is put exactly on the target.
    const bool arrives = glm::length(toGo) - distance <= ArrivalDistance;
    mover.MovePosition(arrives ? target : mover.Position() + Normalized(toGo) * distance);
    if (!arrives) return;
    ++_reachCount;
    Rest();
}

void TrainItem::OnCreate() {
    // The base fills the path, so it has to run first.
    RailItem::OnCreate();
    _mover->SetPosition(_path[0]);
}

void TrainItem::Travel(Body& mover, float distance) {
    const Vec3 toGo = _path[1] - mover.Position();
    if (glm::length(toGo) > distance) return mover.MovePosition(mover.Position() + Normalized(toGo) * distance);
    mover.SetPosition(_path[0]);
    Rest();
}

}  // namespace rt::VyRace
