#include "engine/physics/solver/JointLink.h"

#include "engine/physics/solver/Weld.h"

namespace rt {

void JointLink::SetFrame(const JointFrame& frame) {
    if (frame == _frame) return;
    _frame = frame;
    Release();
    First.Wake();
    Second.Wake();
}

void JointLink::Connect(dWorldID world) {
    Weld& weld = *First.Owner;
    const Weld& other = *Second.Owner;
    if (_joint || &weld == &other || (weld.IsKinematic() && other.IsKinematic())) return;

    // ODE takes a joint's zero from where the bodies stand, so the first one visits its rest pose for the set-up.
    const ode::Vector position = ode::ToVector(dBodyGetPosition(weld.Id()));
    const ode::Rotation rotation = ode::ToRotation(dBodyGetQuaternion(weld.Id()));
    const Pose rest = Second.Current * _frame.Rest;
    weld.PlaceMember(First, rest);

    const Vec3 axis = rest.Rotation * _frame.Axis;
    _joint.reset(Kind == JointKind::Hinge ? dJointCreateHinge(world, nullptr) : dJointCreateSlider(world, nullptr));
    dJointAttach(_joint.get(), weld.Id(), other.Id());
    if (Kind == JointKind::Hinge) {
        const Vec3 anchor = rest * _frame.Anchor;
        dJointSetHingeAnchor(_joint.get(), anchor.x, anchor.y, anchor.z);
        dJointSetHingeAxis(_joint.get(), axis.x, axis.y, axis.z);
    } else {
        dJointSetSliderAxis(_joint.get(), axis.x, axis.y, axis.z);
    }
    ode::Place(weld.Id(), position, rotation);
}

// Two stops that coincide and give way softly are a spring that the solver integrates implicitly.
void JointLink::Tune(double substep) {
    if (!_joint) return;
    const auto set = Kind == JointKind::Hinge ? dJointSetHingeParam : dJointSetSliderParam;
    const double firmness = substep * Pull.Stiffness + Pull.Damping;
    const double target = Kind == JointKind::Hinge ? glm::radians(Pull.Target) : Pull.Target;
    set(_joint.get(), dParamLoStop, firmness > 0 ? target : -dInfinity);
    set(_joint.get(), dParamHiStop, firmness > 0 ? target : dInfinity);
    if (firmness <= 0) return;
    set(_joint.get(), dParamStopERP, substep * Pull.Stiffness / firmness);
    set(_joint.get(), dParamStopCFM, 1 / firmness);
}

}  // namespace rt
