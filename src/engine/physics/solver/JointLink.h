#pragma once

#include "engine/physics/bodies/Joint.h"
#include "engine/physics/solver/BodyState.h"
#include "engine/physics/solver/Ode.h"

namespace rt {

/// How two bodies stand to each other when their joint is at rest.
struct JointFrame {
    Pose Rest;       ///< of the first body, in the second's space
    Vec3 Anchor{0};  ///< in the first body's space, like the axis
    Vec3 Axis{1, 0, 0};

    bool operator==(const JointFrame&) const = default;
};

/// The solver's view of one joint. A fixed one only tells which bodies to weld; the others hold an ODE joint.
class JointLink {
public:
    JointLink(JointKind kind, BodyState& first, BodyState& second) : Kind(kind), First(first), Second(second) {}

    const JointKind Kind;
    BodyState& First;
    BodyState& Second;
    Spring Pull;

    const JointFrame& Frame() const { return _frame; }
    void SetFrame(const JointFrame& frame);

    /// Drops the ODE joint; call it before the weld of either body goes.
    void Release() { _joint.reset(); }
    /// Makes the ODE joint if there is none. Both bodies have to be welded.
    void Connect(dWorldID world);
    /// A spring's constants depend on the length of the substep.
    void Tune(double substep);

private:
    JointFrame _frame;
    ode::JointPtr _joint;
};

}  // namespace rt
