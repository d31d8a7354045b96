#pragma once

#include "engine/physics/solver/BodyState.h"
#include "engine/physics/solver/Ode.h"

namespace rt {

/// Sets the body's centre of mass and inertia from its solid shapes, taken to be of one density. Without any, the
/// inertia is 1 about every axis.
void ComputeMassProperties(BodyState& body);

/// The inertia tensor of a body after it has been turned by `rotation`.
ode::Matrix Turned(const ode::Matrix& inertia, const ode::Rotation& rotation);

/// The inertia tensor of a point mass at `offset`.
ode::Matrix PointInertia(double mass, const ode::Vector& offset);

}  // namespace rt
