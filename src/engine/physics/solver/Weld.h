#pragma once

#include <vector>

#include "engine/physics/solver/BodyState.h"
#include "engine/physics/solver/Ode.h"
#include "engine/physics/world/StirList.h"

namespace rt {

/// One ODE body that stands for a set of bodies held together by fixed joints; mostly a set of one. Chains of real
/// joints are rubbery, a single body is not. A weld never changes: it is replaced when one of its members does.
class Weld {
public:
    StirMark Mark;  ///< kept by the list of welds astir
    using AstirList = StirList<Weld, &Weld::Mark>;

    /// Welds the members as they stand, and stirs it.
    Weld(dWorldID world, const std::vector<BodyState*>& members, AstirList& astir, std::uint32_t serial);
    ~Weld();
    Weld(const Weld&) = delete;
    Weld& operator=(const Weld&) = delete;

    struct Member {
        BodyState* State;
        Pose Offset;  ///< from the weld's centre of mass
    };

    const std::vector<Member>& Members() const { return _members; }
    dBodyID Id() const { return _body.get(); }
    Freeze Frozen() const { return _frozen; }
    bool IsKinematic() const { return _kinematic; }
    /// Whether it takes part in the step: awake, or kinematic and on its way.
    bool IsMoving() const { return _moving; }
    /// An upper bound of the speed of its points during this step, not counting a sphere's spin.
    float Speed() const { return _speed; }
    /// World-space velocity that it would end the step with if it met nothing.
    const Vec3& FreeVelocity() const { return _freeVelocity; }
    /// How far its turning may carry a point of it during the step.
    float TurningReach() const { return _turningReach; }

    /// Has the steps visit it again, from now until it lies still. While it is passed over, its members' idle time does not
    /// grow: they sleep already.
    void Stir() { _astir.Stir(*this); }
    /// Not moving, not kinematic and all asleep, so that a step would only repeat what the last one did to it.
    bool IsStill() const;

    /// Takes over what game code did to the members since the last step.
    void BeginStep(float step, const Vec3& gravity);
    void ApplyLoad();
    /// Damps, limits the speed and takes back the solver's error along frozen axes.
    void EndSubstep(double substep);
    /// Writes the result to the members.
    void EndStep(float step);

    /// Moves the ODE body alone so that `member` has `pose`; for setting up a joint at its rest position.
    void PlaceMember(const BodyState& member, const Pose& pose);

    Freeze JointedFrozen = Freeze::None;  ///< the frozen axes of everything it is jointed to, itself included

private:
    void SetUpMass();
    void SetUpFrozenAxes(dWorldID world);
    void MergeVelocities();
    void MergeLoads(const Vec3& gravity);
    void AimAtTarget(float step);
    void SetVelocities(ode::Vector linear, ode::Vector angular);
    void HoldFrozenPose();
    ode::Vector Position() const { return ode::ToVector(dBodyGetPosition(Id())); }
    ode::Rotation Rotation() const { return ode::ToRotation(dBodyGetQuaternion(Id())); }
    void EndStill(float step);

    AstirList& _astir;
    ode::BodyPtr _body;
    ode::JointPtr _positionLock;
    ode::JointPtr _rotationLock;
    std::vector<Member> _members;

    double _mass = 0;
    ode::Matrix _inertia{0};  ///< weld space
    float _radius = 0;        ///< of the points that its turning moves
    double _linearDamping = 0;
    double _angularDamping = 0;
    double _maxAngularSpeed = 0;
    Freeze _frozen = Freeze::None;
    bool _kinematic = false;
    ode::Vector _startPosition{0};
    ode::Rotation _startRotation{1, 0, 0, 0};

    bool _moving = false;
    ode::Vector _force{0};
    ode::Vector _torque{0};
    Vec3 _freeVelocity{0};
    float _speed = 0;
    float _turningReach = 0;
};

}  // namespace rt
