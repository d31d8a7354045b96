#pragma once

#include <optional>

#include "engine/physics/bodies/Pose.h"
#include "engine/physics/bodies/Spring.h"
#include "engine/scene/Component.h"

namespace rt {

class Body;

enum class JointKind { Fixed, Hinge, Slider };

/// Holds the body of its node to another one, while both are live; the two do not collide. How they stand to each
/// other when the simulation first sees them joined is the joint's rest pose.
class Joint : public Component {
public:
    Body* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Body* body);
    /// Lets go before the next step, and then removes itself.
    void Break();

    void Describe(Fields& fields) override;

protected:
    explicit Joint(JointKind kind) : _kind(kind) {}

private:
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;

    const JointKind _kind;
    Handle<Body> _connectedBody;
    std::optional<Pose> _rest;  ///< of its body, in the connected one's space
};

/// Makes two bodies move as one. Each keeps its own node, contacts and forces.
class FixedJoint : public Joint {
public:
    FixedJoint() : Joint(JointKind::Fixed) {}
};

/// A joint that leaves one way to move. Its members may change at any time; the vectors ignore the nodes' scale.
class AxisJoint : public Joint {
public:
    Vec3 Direction = Axis::Right;  ///< of the axis, in its body's space
    Vec3 Anchor{0};                ///< in its body's space
    /// Where the anchor rests, in the connected body's space; in place of where it stood at first.
    std::optional<Vec3> ConnectedAnchor;
    Spring Pull;

    void Describe(Fields& fields) override;

protected:
    using Joint::Joint;
};

/// Lets its body only turn about the axis: a free axle, or with a spring a steering knuckle.
class HingeJoint : public AxisJoint {
public:
    HingeJoint() : AxisJoint(JointKind::Hinge) {}
};

/// Lets its body only slide along the axis: with a spring, a suspension.
class SliderJoint : public AxisJoint {
public:
    SliderJoint() : AxisJoint(JointKind::Slider) {}
};

}  // namespace rt
