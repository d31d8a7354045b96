/*
 * Moves the level's boxes, walls and ornaments. Falling, bobbing and turning are worked out per
 * frame from the time passed, while the wall leaves its motion to a looping tween. The two group
 * classes steer the boxes below them: one releases them in turn, the other hands out their
 * settings once, when it is created.
 */
#include "race/flow/level/items/MovingBoxes.h"

#include <cmath>

#include "engine/core/runtime/Random.h"
#include "engine/core/runtime/Time.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/data/Fields.h"

namespace rt::VyRace {
namespace {

constexpr float FallGravity = 10;  ///< units per second squared
constexpr float FallSeconds = 3;
constexpr float PassableDrop = 2;  ///< units
constexpr float BobCentre = -1;    ///< local y
constexpr float WallMoveSeconds = 1;

Vec3 WithY(Vec3 vector, float y) { return {vector.x, y, vector.z}; }

}  // namespace

void SceneBoxFallDown::OnCreate() {
    if (auto* collider = Get<Collider>()) collider->SetTrigger(false);
    _orignalY = GetNode().Position().y;
}

void SceneBoxFallDown::OnUpdate() {
    // The fall ends after 3 seconds, some 45 units down, and the box then stays there.
    if (!_startFall || _fallTime >= FallSeconds) return;
    _fallTime += Time::Delta();
    // The drop is taken from the total time and the starting height, not added up per frame, so
    // the frame rate does not bend the path. After 1 second it is 5 units.
    const float drop = FallGravity * _fallTime * _fallTime / 2;
    // The box stays solid for the first 2 units, about 0.63 seconds, and lets things through from
    // then on.
    if (auto* collider = Get<Collider>(); collider && drop >= PassableDrop) collider->SetTrigger(true);
    GetNode().SetPosition(WithY(GetNode().Position(), _orignalY - drop));
}

void SceneBoxFallDownGroup::Describe(Fields& fields) { fields("Interval", _interval); }

void SceneBoxFallDownGroup::OnTriggerEnter(Collider& other) {
    // The layer is tested first, so something other than a car does not use up the single
    // collapse.
    if (IsLayerCar(other.GetNode()) && !std::exchange(_fall, true)) StartRoutine(Collapse());
}

Routine SceneBoxFallDownGroup::Collapse() {
    const std::vector<SceneBoxFallDown*> found = GetNode().FindAllInChildren<SceneBoxFallDown>();
    // Handles are kept because the routine sleeps between boxes, and a box may be destroyed in the
    // meantime.
    const std::vector<Handle<SceneBoxFallDown>> boxes(found.begin(), found.end());
    for (const auto& box : boxes) {
        if (box) box->FallDown();
        co_await Wait(_interval);
    }
}

void SceneMoveBoxVertical::OnUpdate() {
    _time += Time::Delta();
    // With speed 0.5, length 1 and phase 0, the box is at the top, y 0, after 1 second and at the
    // bottom, y -2, after 3; a full cycle takes 4.
    GetNode().SetLocalPosition(
        WithY(GetNode().LocalPosition(), BobCentre + Length * std::sin((_time * Speed + StartPoint) * glm::pi<float>())));
}

void SceneMoveBoxVerticalGroup::Describe(Fields& fields) {
    fields("Speed", Speed);
    fields("Length", Length);
}

void SceneMoveBoxVerticalGroup::OnCreate() {
    for (SceneMoveBoxVertical* box : GetNode().FindAllInChildren<SceneMoveBoxVertical>()) {
        box->StartPoint = Random::Value();
        box->Length = Length;
        box->Speed = Speed;
    }
}

void SceneMoveWallVertical::Describe(Fields& fields) {
    fields.Required("Mover", _mover);
    fields.Required("TopPoint", _topPoint);
    fields.Required("BottomPoint", _bottomPoint);
    fields("Interval", _interval);
}

void SceneMoveWallVertical::OnEnable() {
    // OnDisable kills the motion wherever it is, so each enabling starts afresh from the top.
    _mover->SetLocalPosition(WithY(_mover->LocalPosition(), _topPoint->LocalPosition().y));
    // Yoyo plays the sequence backwards every second time, so the rests at its two ends meet: with
    // 0.5 seconds each, the wall waits 1 second at the bottom, and 1 at the top after the first
    // round.
    _motion = Sequence(*this)
                  .AppendInterval(_interval)
                  .Append(_mover->TweenLocalY(_bottomPoint->LocalPosition().y, WallMoveSeconds))
                  .AppendInterval(_interval)
                  .Loops(Tween::Forever, LoopType::Yoyo);
}

void RotateAnimAction::Describe(Fields& fields) {
    fields("Clockwise", _clockwise);
    fields("Speed", _speed);
    fields("Axis", _axis);
}

void RotateAnimAction::OnUpdate() {
    // Multiplying on the right turns the node about its own axis, not its parent's; negating the
    // axis reverses the turn.
    GetNode().SetLocalRotation(GetNode().LocalRotation() * AngleAxis(_speed * Time::Delta(), _clockwise ? _axis : -_axis));
}

}  // namespace rt::VyRace
