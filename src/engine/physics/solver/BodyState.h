#pragma once

#include <optional>
#include <vector>

#include "engine/physics/bodies/BodySettings.h"
#include "engine/physics/bodies/Pose.h"

namespace rt {

class Body;
class CollisionShape;
class Weld;

/// What pushes a body during the next step, in world space. Moments are taken about the body's origin, because its
/// mass and centre of mass may still change before the step.
struct BodyLoad {
    Vec3 Force{0};
    Vec3 ForceMoment{0};
    Vec3 CentralForce{0};
    Vec3 Acceleration{0};
    Vec3 AccelerationMoment{0};
    Vec3 CentralAcceleration{0};
    Vec3 AngularAcceleration{0};
};

/// The solver's view of one body. Game code reads and writes it between steps; the body's weld merges it with its
/// other members before a step and updates it afterwards.
struct BodyState {
    BodySettings Settings;

    Pose Current;
    Pose Previous;               ///< one step ago, for drawing between steps
    std::optional<Pose> Target;  ///< where a kinematic body moves during the next step
    Vec3 Velocity{0};            ///< of the centre of mass, world space
    Vec3 AngularVelocity{0};     ///< world space, radians per second
    BodyLoad Load;

    bool Asleep = false;
    float IdleTime = 0;  ///< seconds spent nearly still
    int Island = 0;      ///< bodies that fell asleep together share a number, and wake together

    bool NeedsWelding = true;  ///< the pose, the settings or the shapes changed, so its weld is out of date
    bool Teleported = false;   ///< its pose was set, so the rest of its weld has to follow it
    bool VelocityWritten = false;

    std::vector<CollisionShape*> Shapes;
    Weld* Owner = nullptr;
    Body* Holder = nullptr;  ///< the body whose state it is, while that is simulated
    Vec3 Center{0};          ///< centre of mass, body space
    glm::mat3 Inertia{1};    ///< about the centre of mass, body space

    Vec3 WorldCenter() const { return Current * Center; }
    void Wake() {
        if (Asleep) Stir();
        Asleep = false;
        IdleTime = 0;
    }
    /// Tells its weld and its body that the solver may move it; defined with the simulation, which passes over bodies that lie
    /// still.
    void Stir();
};

}  // namespace rt
