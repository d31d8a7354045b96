/*
 * Tries out contacts, forces and rays in the physics lab. The cubes inherit their contact logging
 * from ContactLogger, whose overrides go through Report. Key presses are handled in the frame
 * update, held keys and the ray in the fixed step.
 */
#include "sdk/lab/ContactTests.h"

#include "engine/core/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/bodies/Body.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/colliders/Collision.h"
#include "engine/physics/world/Physics.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/data/Fields.h"

namespace rt {

// _name is a view, so the text given to the constructor must outlive the component, as the cubes'
// string literals do.
void ContactLogger::Report(std::string_view event) const { Log::Info("{} {}", _name, event); }

void CubeBlueCtrl::Describe(Fields& fields) { fields("TrsChild", TrsChild); }

// The keys are read once a frame: a fixed step would miss some presses and see others twice.
void CubeBlueCtrl::OnUpdate() {
    constexpr float DegreesPerSecond = 20;
    constexpr Vec3 Push{50, 0, 0};
    if (TrsChild) {
        const Quat turn = AngleAxis(DegreesPerSecond * Time::Delta(), Axis::Forward);
        const Vec3 centre = GetNode().Position();
        // Turning the offset from the centre, not the position itself, keeps the moon at its
        // distance while the cube moves.
        TrsChild->SetPosition(centre + turn * (TrsChild->Position() - centre));
        TrsChild->SetRotation(turn * TrsChild->Rotation());
    }
    // Force is divided by the body's mass and Acceleration is not: at mass 10 the same push of 50
    // speeds it up by 5 or by 50.
    for (const auto& [key, mode] : {std::pair{"A", ForceMode::Force}, {"D", ForceMode::Acceleration}}) {
        if (!Input::WasKeyPressed(key)) continue;
        Log::Info("{}", key);
        if (auto* body = Get<Body>()) body->AddForce(Push, mode);
    }
}

void CubeRedCtrl::OnFixedUpdate() {
    auto* body = Get<Body>();
    const auto* box = Get<BoxCollider>();
    // Without a body or a box the camera stops following too.
    if (!body || !box) return;
    // With gravity 10 and friction 0.5 the push is 5 to the body's left; A wins when B is held
    // too.
    if (Input::IsKeyHeld("A"))
        body->AddRelativeForce(-Axis::Right * glm::length(Physics::Gravity) * box->Material().Friction);
    else if (Input::IsKeyHeld("B"))
        body->AddRelativeForce(Axis::Right);
    if (const Camera* camera = Camera::Main())
        camera->GetNode().SetRotation(LookRotation(GetNode().Position() - camera->GetNode().Position()));
}

void WheelColliderAction::OnCollisionStay(const Collision& collision) {
    Log::Info("{} touches {}", GetNode().Name(), collision.OtherNode.Name());
}

void TestRigidbodyCollision::OnCollisionEnter(const Collision& collision) {
    Log::Info("击中{}  来自{}", GetNode().Name(), collision.OtherNode.Name());
}

void TestPhysicsRaycast::Describe(Fields& fields) { fields("StartPoint", StartPoint); }

void TestPhysicsRaycast::OnFixedUpdate() {
    constexpr int OpponentLayer = 19;
    if (!StartPoint) return;
    // The mask has only bit 19 set, so other layers cannot produce a hit.
    const auto hit = Physics::Raycast(StartPoint->Position(), StartPoint->Forward(), Physics::Unlimited, LayerMask{1u << OpponentLayer});
    Log::Info("{}", hit ? "有敌方碰撞盒" : "没有 有敌方碰撞盒");
}

}  // namespace rt
