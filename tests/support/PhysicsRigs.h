#pragma once

#include <vector>

#include "engine/physics/bodies/Body.h"
#include "engine/physics/bodies/Joint.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/world/Physics.h"
#include "engine/scene/Node.h"

/// Rigs like the game's, built from the engine alone, for tests and benchmarks.
namespace rt::rigs {

inline Node& NodeAt(Vec3 position, Node* parent = nullptr) {
    Node& node = Node::Create("Rig", parent);
    node.SetPosition(position);
    return node;
}

inline BoxCollider& Box(Vec3 position, Vec3 size, Node* parent = nullptr) {
    auto& box = NodeAt(position, parent).Add<BoxCollider>();
    box.SetSize(size);
    return box;
}

inline Body& Crate(Vec3 position, float mass = 1, Vec3 size = Vec3(1), Node* parent = nullptr) {
    auto& body = Box(position, size, parent).GetNode().Add<Body>();
    body.SetMass(mass);
    return body;
}

/// Its top is at y = 0.
inline BoxCollider& Floor() { return Box({0, -1, 0}, {100, 2, 4000}); }

/// A body on wheels that are each a spring, a knuckle and an axle.
struct WheeledCar : Component {
    static constexpr float BodyMass = 15, PartMass = 2, Radius = 0.5f, Stiffness = 400, Damping = 20;
    static constexpr float Drop = 1;             ///< of an unloaded axle below the body
    static constexpr float SpinUp = 150 / 50.f;  ///< of the tread in one step

    Body* Chassis = nullptr;
    std::vector<Body*> Axles;
    std::optional<float> Speed;  ///< that the treads are driven to

    static WheeledCar& Make(int wheels, Vec3 position) {
        auto& car = NodeAt(position).Add<WheeledCar>();
        const float length = std::max(3.f, 1.2f * static_cast<float>(wheels - 1));
        car.Chassis = &Crate(position, BodyMass, {1, 0.6f, length}, &car.GetNode());
        car.Chassis->SetFrozen(Freeze::SideView);
        for (int wheel = 0; wheel < wheels; ++wheel)
            car.AddWheel(position + Vec3(0, -Drop, length * (static_cast<float>(wheel) / static_cast<float>(wheels - 1) - 0.5f)));
        return car;
    }

    template <class TJoint>
    TJoint& AddPart(Vec3 position, Body* holder, Vec3 direction) {
        Node& node = NodeAt(position, &GetNode());
        node.Add<Body>().SetMass(PartMass);
        auto& joint = node.Add<TJoint>();
        joint.Direction = direction;
        joint.SetConnectedBody(holder);
        return joint;
    }

    void AddWheel(Vec3 position) {
        auto& spring = AddPart<SliderJoint>(position, Chassis, Axis::Up);
        spring.Pull = {Stiffness, Damping};
        auto& knuckle = AddPart<HingeJoint>(position, spring.Get<Body>(), Axis::Up);
        knuckle.Pull = {1000, 10};
        Node& axle = AddPart<HingeJoint>(position, knuckle.Get<Body>(), Axis::Right).GetNode();
        auto& tyre = axle.Add<SphereCollider>();
        tyre.SetMaterial({.Friction = 1});
        Physics::IgnoreCollision(tyre, *Chassis->Get<Collider>());
        Axles.push_back(axle.Get<Body>());
        Axles.back()->SetMaxAngularSpeed(Physics::Unlimited);
        Axles.back()->SetAngularDamping(0);
    }

    void OnFixedUpdate() override {
        if (!Speed) return;
        for (Body* axle : Axles) {
            const Vec3 spin = axle->AngularVelocity();
            axle->SetAngularVelocity({MoveTowards(spin.x * Radius, *Speed, SpinUp) / Radius, spin.y, spin.z});
        }
    }
};

/// Five by five crates in the y-z plane, row by row, each fixed to the one behind it and the one below.
inline std::vector<Body*> WeldedCar(Vec3 corner, Node* parent = nullptr) {
    constexpr int Side = 5;
    std::vector<Body*> parts;
    for (int index = 0; index < Side * Side; ++index) {
        Body& part = Crate(corner + Vec3(0, index / Side, index % Side), 10, Vec3(1), parent);
        part.SetFrozen(Freeze::SideView);
        if (index % Side > 0) part.GetNode().Add<FixedJoint>().SetConnectedBody(parts.back());
        if (index >= Side) part.GetNode().Add<FixedJoint>().SetConnectedBody(parts[index - Side]);
        parts.push_back(&part);
    }
    return parts;
}

/// Forty bricks on the floor, five wide and eight high.
inline std::vector<Body*> BrickWall(float z) {
    std::vector<Body*> bricks;
    for (int index = 0; index < 40; ++index)
        bricks.push_back(&Crate(Vec3(index % 5 - 2, 0.25f + 0.5f * (index / 5), z), 5, {0.96f, 0.5f, 0.8f}));
    return bricks;
}

}  // namespace rt::rigs
