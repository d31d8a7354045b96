#include "race/builder/car/blocks/CarBlockKinds.h"

#include "engine/core/runtime/Time.h"
#include "engine/scene/data/Fields.h"
#include "race/builder/config/BlockSoKinds.h"
#include "race/flow/data/record/UserData.h"
#include "race/flow/level/items/Hazards.h"
#include "race/flow/level/items/Walls.h"

namespace rt::VyRace {

namespace {

constexpr float ClearedPieceMass = 0.01f;

// Degrees per second.
constexpr float DrillSpeed = 600;
constexpr float ScrewSpeed = 700;
constexpr float RotorFlyingSpeed = 1500;
constexpr float RotorIdleSpeed = RotorFlyingSpeed / 2;

// Accelerations of the body in an air space: for each unit below the height it should have, and along the course.
constexpr float ClimbStiffness = 18;
constexpr float FlightThrust = 20;

}  // namespace

void CarBlockBody::OnCarInit(CarCtrl& carCtrl) {
    CarBlock::OnCarInit(carCtrl);
    const auto* config = ConfigAs<BlockBodySo>();
    if (!config) return;
    // A saved tuning is kept to the ranges that the tuning screen allows, whatever the file says.
    const BlockRemakeAttrInfo* tuning = Tuning();
    carCtrl.CarBody().pitchCounterForce = tuning ? config->PitchForceRange.Within(tuning->PitchForce) : config->PitchForce;
    carCtrl.CarBody().bodyMass = tuning ? config->MassRange.Within(tuning->Mass) : config->Mass;
}

void CarBlockSnowWallBoard::OnCarBodyTriggerEnterEvent(Collider& other) {
    if (auto* wall = other.Get<SceneSnowWallGroup>()) wall->ChangeMass(ClearedPieceMass);
}

void CarBlockWallBoard::Describe(Fields& fields) { fields("Pro", _pro); }

void CarBlockWallBoard::OnCarBodyTriggerEnterEvent(Collider& other) {
    if (auto* wall = other.Get<SceneWallGroup>()) wall->ChangeMass(ClearedPieceMass);
}

void CarBlockWallBoard::OnUpdate() {
    if (_pro) _pro->Rotate(Axis::Forward * DrillSpeed * Time::Delta());
}

void CarBlockWaterPropeller::Describe(Fields& fields) { fields("Pro", _pro); }

void CarBlockWaterPropeller::OnUpdate() {
    if (_pro && _carCtrl && _carCtrl->InWater()) _pro->Rotate(Axis::Forward * ScrewSpeed * Time::Delta());
}

void CarBlockWingPropeller::Describe(Fields& fields) {
    fields("Propeller", _propeller);
    fields("FlyTimeDuration", _flyTimeDuration);
}

void CarBlockWingPropeller::OnCarBodyTriggerStayEvent(Collider& other) {
    const AirSpace* space = other.GetNode().Tag() == AirSpace::Tag ? other.Get<AirSpace>() : nullptr;
    if (!space) return;
    _stayAirSpace = true;
    _targetPos = space->TargetPosition;
}

void CarBlockWingPropeller::OnFixedUpdate() {
    if (!_carCtrl) return;
    if (_propeller) _propeller->Rotate(Axis::Up * (_stayAirSpace ? RotorFlyingSpeed : RotorIdleSpeed) * Time::FixedDelta);
    if (_stayAirSpace) Fly(_carCtrl->GetRigidBody());
    _stayAirSpaceLastFrame = std::exchange(_stayAirSpace, false);
}

void CarBlockWingPropeller::Fly(Body& body) {
    const float height = body.Position().y;
    if (!_stayAirSpaceLastFrame) {
        _flyTime = 0;
        _enterHeight = height;
    }
    _flyTime += Time::FixedDelta;
    const float progress = _flyTime < _flyTimeDuration ? _flyTime / _flyTimeDuration : 1;
    const float wantedHeight = glm::mix(_enterHeight, _targetPos.y, progress * progress);

    // The drag grows with the square of the speed; a step of it may stop the body, but not throw it back.
    const Vec3 drag = -body.Velocity() * std::min(glm::length(body.Velocity()), 1 / Time::FixedDelta);
    body.AddForce(drag + Axis::Up * (wantedHeight - height) * ClimbStiffness + Axis::Forward * FlightThrust, ForceMode::Acceleration);
}

}  // namespace rt::VyRace
