/*
 * Registers a joint with the simulation while it is enabled, and describes the fields that joints
 * load.
 */
#include "engine/physics/bodies/Joint.h"

#include "engine/physics/world/Simulation.h"
#include "engine/scene/data/Fields.h"

namespace rt {

void Joint::Describe(Fields& fields) { fields("ConnectedBody", _connectedBody); }

void Joint::OnEnable() { Simulation::Current().Add(*this); }

void Joint::OnDisable() { Simulation::Current().Remove(*this); }

void Joint::SetConnectedBody(Body* body) {
    // The joint is removed while it still names the old body and added again with the new one,
    // whose rest pose is then taken afresh.
    if (IsLive()) OnDisable();
    _connectedBody = body;
    _rest.reset();
    if (IsLive()) OnEnable();
}

void Joint::Break() {
    // Disabling takes the joint out of the simulation without relying on when Destroy takes
    // effect.
    SetEnabled(false);
    Destroy();
}

void AxisJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    fields("Direction", Direction);
    fields("Anchor", Anchor);
    fields("ConnectedAnchor", ConnectedAnchor);
    fields("Stiffness", Pull.Stiffness);
    fields("Damping", Pull.Damping);
    fields("Target", Pull.Target);
}

}  // namespace rt
