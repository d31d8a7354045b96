/*
 * Weighs a body's solid shapes by volume to get its centre of mass and inertia tensor. One pass
 * finds the total volume and the centroid; a second adds up, per unit of mass, each shape's own
 * tensor turned into the body's axes and the tensor of its share of the mass moved out from the
 * centroid. Only the last line scales the sum by the body's mass.
 */
#include "engine/physics/solver/MassProperties.h"

#include "engine/physics/solver/CollisionShape.h"

namespace rt {
namespace {

/// Per unit of mass. Keeps the tensor of a needle or a speck invertible.
constexpr double LeastInertia = 1e-4;

}  // namespace

ode::Matrix Turned(const ode::Matrix& inertia, const ode::Rotation& rotation) {
    const ode::Matrix turn = glm::mat3_cast(rotation);
    return turn * inertia * glm::transpose(turn);
}

// A matrix made from one number has it along the diagonal. Mass 2 at (3, 0, 0) gives 0 about x and
// 18 about y and z.
ode::Matrix PointInertia(double mass, const ode::Vector& offset) {
    return (ode::Matrix(glm::dot(offset, offset)) - glm::outerProduct(offset, offset)) * mass;
}

void ComputeMassProperties(BodyState& body) {
    double volume = 0;
    ode::Vector centroid{0};
    for (const CollisionShape* shape : body.Shapes) {
        if (shape->IsTrigger) continue;
        volume += shape->Volume();
        centroid += ode::Vector(shape->LocalPose().Position) * double{shape->Volume()};
    }
    // Also the way out for a body with no shapes or only triggers, and what keeps the divisions
    // below from dividing by zero.
    if (volume <= 0) {
        body.Center = body.Settings.CenterOfMass.value_or(Vec3(0));
        body.Inertia = glm::mat3(1);
        return;
    }
    centroid /= volume;

    ode::Matrix inertia(LeastInertia);
    for (const CollisionShape* shape : body.Shapes) {
        if (shape->IsTrigger) continue;
        const double share = shape->Volume() / volume;
        const Pose& pose = shape->LocalPose();
        const ode::Vector own = ode::Vector(shape->UnitInertia()) * share;
        inertia += Turned(ode::Matrix(own.x, 0, 0, 0, own.y, 0, 0, 0, own.z), pose.Rotation) +
                   PointInertia(share, ode::Vector(pose.Position) - centroid);
    }
    body.Center = body.Settings.CenterOfMass.value_or(Vec3(centroid));
    body.Inertia = inertia * double{body.Settings.Mass};
}

}  // namespace rt
