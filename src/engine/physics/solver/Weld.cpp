/*
 * Runs the bodies that are joined rigidly as one ODE body placed at their common centre of mass.
 * The constructor sums up mass, damping and inertia and records each member's offset, from which
 * member poses and the weld's pose are later derived from each other. BeginStep turns what was
 * written to the members into velocities and one force and torque, ApplyLoad hands these to ODE,
 * EndSubstep damps and corrects the result, and EndStep writes poses and velocities back. The flag
 * `_moving`, set in BeginStep, decides which way EndStep goes, so the two belong in this order
 * within a step.
 */
#include "engine/physics/solver/Weld.h"

#include <algorithm>

#include "engine/physics/solver/CollisionShape.h"
#include "engine/physics/solver/MassProperties.h"

namespace rt {
namespace {

/// Units per second. What falls out of the world would otherwise ask for ever more substeps.
constexpr double MaxSpeed = 150;
/// Radians per second; the cap of bodies that ask for none.
constexpr float MaxSpin = 1e4f;
/// Below these a body counts as still: units and radians per second.
constexpr double StillSpeed = 0.03;
constexpr double StillSpin = 0.05;

// Shortens the vector to the limit and keeps its direction: (300, 0, 400) has length 500, so a
// limit of 150 scales it by 0.3 to (90, 0, 120). A zero vector is not longer than a limit of zero
// or more, so it never reaches the division.
ode::Vector Limited(const ode::Vector& vector, double limit) {
    const double length = glm::length(vector);
    return length > limit ? vector * (limit / length) : vector;
}

}  // namespace

// Needs at least one member, because the first one lends the weld its rotation, and a total mass
// above zero, because damping and centre are divided by it.
Weld::Weld(dWorldID world, const std::vector<BodyState*>& members, AstirList& astir, std::uint32_t serial)
    : _astir(astir), _body(dBodyCreate(world)) {
    // The rank has to be set before the Stir at the end, which sorts the weld into the list by it.
    Mark.Rank = serial;
    ode::Vector moment{0};
    for (BodyState* state : members) {
        ComputeMassProperties(*state);
        const BodySettings& settings = state->Settings;
        _mass += settings.Mass;
        moment += ode::Vector(state->WorldCenter()) * double{settings.Mass};
        // Damping is weighted by mass: masses 1 and 3 with damping 0.4 and 0 give 0.4 / 4 = 0.1
        // for the weld.
        _linearDamping += settings.LinearDamping * settings.Mass;
        _angularDamping += settings.AngularDamping * settings.Mass;
        _maxAngularSpeed = std::max<double>(_maxAngularSpeed, std::min(settings.MaxAngularSpeed, MaxSpin));
        // Members share one body, so an axis frozen for one is frozen for the whole weld, and one
        // kinematic member makes it all kinematic.
        _frozen = _frozen | settings.Frozen;
        _kinematic |= settings.IsKinematic;
    }
    _linearDamping /= _mass;
    _angularDamping /= _mass;

    _startPosition = moment / _mass;
    _startRotation = glm::normalize(ode::Rotation(members.front()->Current.Rotation));
    ode::Place(Id(), _startPosition, _startRotation);
    // For a unit quaternion the conjugate is the inverse, which is why the start rotation was
    // normalized.
    const ode::Rotation toLocal = glm::conjugate(_startRotation);
    for (BodyState* state : members) {
        const Pose offset{Vec3(toLocal * (ode::Vector(state->Current.Position) - _startPosition)),
                          Quat(toLocal * ode::Rotation(state->Current.Rotation))};
        _members.push_back({state, offset});
        state->Owner = this;
        state->NeedsWelding = state->Teleported = false;
        // Makes the first BeginStep merge the members' velocities into the new body, which starts
        // with none of its own.
        state->VelocityWritten = true;
        for (CollisionShape* shape : state->Shapes) {
            shape->Mount(Id(), offset);
            // Half the diagonal of the bounds reaches the farthest corner from their centre: a
            // size of (2, 2, 1) gives 1.5. A sphere adds nothing, since turning about its own
            // centre leaves its surface where it is; its distance from the weld's centre still
            // counts.
            const float extent = shape->IsSphere() ? 0 : glm::length(shape->WorldBounds().Size()) / 2;
            _radius = std::max(_radius, glm::length(offset * shape->LocalPose().Position) + extent);
        }
    }

    // Without the gyroscopic term, an uneven inertia does not alter the spin by itself. The finite
    // rotation mode integrates fast turning more accurately.
    dBodySetGyroscopicMode(Id(), 0);
    dBodySetFiniteRotationMode(Id(), 1);
    if (_kinematic) {
        dBodySetKinematic(Id());
    } else {
        SetUpMass();
        SetUpFrozenAxes(world);
        dBodySetMaxAngularSpeed(Id(), _maxAngularSpeed);
    }
    Stir();
}

// The list of stirred welds holds plain pointers, so the weld leaves it first. Owner is cleared
// without asking whether it still points here, so an old weld has to go before a new one takes
// over the same members.
Weld::~Weld() {
    _astir.Remove(*this);
    for (const Member& member : _members) member.State->Owner = nullptr;
}

void Weld::SetUpMass() {
    // Each inertia is turned into the weld's axes and moved to its centre: a mass of 2 lying 3
    // along x adds 2 * 9 = 18 about y and about z. The centre of mass passed on below is zero
    // because the ODE body sits exactly there.
    for (const auto& [state, offset] : _members)
        _inertia += Turned(state->Inertia, offset.Rotation) + PointInertia(state->Settings.Mass, offset * state->Center);
    dMass mass;
    dMassSetParameters(&mass, _mass, 0, 0, 0, _inertia[0][0], _inertia[1][1], _inertia[2][2], _inertia[0][1], _inertia[0][2],
                       _inertia[1][2]);
    dBodySetMass(Id(), &mass);
}

// Frozen axes are held by motors between the body and the static world. Their target speed stays
// at ODE's default of zero and their force is unlimited. The axes are those of the world, so they
// do not turn with the body.
void Weld::SetUpFrozenAxes(dWorldID world) {
    _positionLock.reset(dJointCreateLMotor(world, nullptr));
    _rotationLock.reset(dJointCreateAMotor(world, nullptr));
    dJointAttach(_positionLock.get(), Id(), nullptr);
    dJointAttach(_rotationLock.get(), Id(), nullptr);
    int positions = 0;
    int rotations = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const ode::Vector direction = ode::Matrix(1)[axis];
        if (FreezesPosition(_frozen, axis)) {
            dJointSetLMotorNumAxes(_positionLock.get(), positions + 1);
            dJointSetLMotorAxis(_positionLock.get(), positions, 0, direction.x, direction.y, direction.z);
            // Each motor axis has its own parameter group. With x and z frozen, x takes slot 0 and
            // z slot 1, whose parameter lies one dParamGroup further. The increment stands here
            // because it has to follow the last use of the slot.
            dJointSetLMotorParam(_positionLock.get(), dParamFMax + dParamGroup * positions++, dInfinity);
        }
        if (FreezesRotation(_frozen, axis)) {
            dJointSetAMotorNumAxes(_rotationLock.get(), rotations + 1);
            dJointSetAMotorAxis(_rotationLock.get(), rotations, 0, direction.x, direction.y, direction.z);
            dJointSetAMotorParam(_rotationLock.get(), dParamFMax + dParamGroup * rotations++, dInfinity);
        }
    }
    if (positions == 0) _positionLock.reset();
    if (rotations == 0) _rotationLock.reset();
}

void Weld::BeginStep(float step, const Vec3& gravity) {
    // One member that is awake sets the whole weld moving; a kinematic weld moves while a member
    // has a target.
    _moving = std::ranges::any_of(
        _members, [this](const Member& member) { return _kinematic ? member.State->Target.has_value() : !member.State->Asleep; });
    if (_kinematic) {
        AimAtTarget(step);
    } else if (_moving) {
        for (const Member& member : _members)
            if (std::exchange(member.State->Asleep, false)) member.State->Stir();
        // Without a written velocity the ODE body keeps its own from the last step, which spares
        // the way through the members and back.
        if (std::ranges::any_of(_members, [](const Member& member) { return member.State->VelocityWritten; })) MergeVelocities();
        MergeLoads(gravity);
    } else {
        // Most of a course sleeps: a weld at rest has no speed and reaches nowhere.
        dBodySetLinearVel(Id(), 0, 0, 0);
        dBodySetAngularVel(Id(), 0, 0, 0);
        dBodyDisable(Id());
        _freeVelocity = ode::Vector(0);
        _turningReach = _speed = 0;
        return;
    }
    dBodyEnable(Id());

    // This foresees what the load adds over the step: under a gravity of -9.81 and a step of 0.02,
    // a falling weld gains -0.1962. Kinematic welds take no load and gain nothing.
    const ode::Vector gain = _moving && !_kinematic ? _force / _mass * double{step} : ode::Vector(0);
    _freeVelocity = Limited(ode::ToVector(dBodyGetLinearVel(Id())) + gain, MaxSpeed);
    // At a radius of 0.5 and 10 radians per second, the outer points move at 5 units per second
    // and reach 0.1 in a step of 0.02.
    const float turningSpeed = _radius * static_cast<float>(glm::length(ode::ToVector(dBodyGetAngularVel(Id()))));
    _turningReach = turningSpeed * step;
    _speed = glm::length(_freeVelocity) + turningSpeed;
}

bool Weld::IsStill() const {
    // `_moving` dates from the last BeginStep, while sleep may have come since. A weld that has
    // just fallen asleep is therefore not still yet: it needs one more BeginStep to zero its
    // velocities and disable its body.
    return !_moving && !_kinematic && std::ranges::all_of(_members, [](const Member& member) { return member.State->Asleep; });
}

// Keeps the members' total momentum, as rigid joints between them would.
void Weld::MergeVelocities() {
    ode::Vector momentum{0};
    ode::Vector angularMomentum{0};
    const ode::Rotation rotation = Rotation();
    for (const auto& [state, offset] : _members) {
        const ode::Vector own = ode::Vector(state->Velocity) * double{state->Settings.Mass};
        momentum += own;
        // Angular momentum about the weld's centre is the part from each member's path around it
        // plus the member's own spin. Dividing by the weld's inertia in world space gives the
        // common spin. Likewise for the linear part, masses 1 and 3 at speeds 4 and 0 go on
        // together at 1.
        angularMomentum += glm::cross(rotation * ode::Vector(offset * state->Center), own) +
                           Turned(state->Inertia, state->Current.Rotation) * ode::Vector(state->AngularVelocity);
    }
    SetVelocities(momentum / _mass, glm::inverse(Turned(_inertia, rotation)) * angularMomentum);
}

void Weld::MergeLoads(const Vec3& gravity) {
    _force = _torque = ode::Vector(0);
    const ode::Rotation rotation = Rotation();
    for (const auto& [state, offset] : _members) {
        const BodyLoad& load = state->Load;
        const float mass = state->Settings.Mass;
        const Vec3 weight = state->Settings.UseGravity ? gravity * mass : Vec3(0);
        // Forces of the first kind act at the member's origin, those of the second at its centre
        // of mass, so they get different lever arms below. An upward force of 6 at an origin 0.5
        // along x gives a torque of 3 about z. Accelerations become forces through the member's
        // own mass, not the weld's.
        const ode::Vector atOrigin = load.Force + load.Acceleration * mass;
        const ode::Vector atCenter = load.CentralForce + load.CentralAcceleration * mass + weight;
        _force += atOrigin + atCenter;
        _torque += glm::cross(rotation * ode::Vector(offset.Position), atOrigin) +
                   glm::cross(rotation * ode::Vector(offset * state->Center), atCenter) +
                   ode::Vector(load.ForceMoment + load.AccelerationMoment * mass) +
                   Turned(state->Inertia, state->Current.Rotation) * ode::Vector(load.AngularAcceleration);
    }
}

void Weld::AimAtTarget(float step) {
    ode::Vector linear{0};
    ode::Vector angular{0};
    for (const auto& [state, offset] : _members) {
        if (!state->Target) continue;
        // Taking the member's offset off its target gives the pose that the weld itself has to
        // reach. With no target at all, both velocities stay zero.
        const Pose target = *state->Target * offset.Inverse();
        ode::Rotation turn = ode::Rotation(target.Rotation) * glm::conjugate(Rotation());
        // A quaternion and its negative are the same rotation; a positive w picks the shorter way.
        // A turn of 270 degrees has w = -0.707 and becomes 90 degrees the other way.
        if (turn.w < 0) turn = -turn;
        linear = (ode::Vector(target.Position) - Position()) / double{step};
        const ode::Vector axis{turn.x, turn.y, turn.z};
        // The vector part has the length of the half angle's sine, so dividing by it gives the
        // unit axis, and zero has to be left out. A quarter turn in a step of 0.02 gives 1.571 /
        // 0.02 = 78.5 radians per second.
        if (const double sine = glm::length(axis); sine > 0) angular = axis * (2 * std::atan2(sine, turn.w) / (sine * step));
    }
    // Written directly rather than through SetVelocities, whose limits and frozen axes would keep
    // the weld from arriving in time.
    dBodySetLinearVel(Id(), linear.x, linear.y, linear.z);
    dBodySetAngularVel(Id(), angular.x, angular.y, angular.z);
}

void Weld::SetVelocities(ode::Vector linear, ode::Vector angular) {
    // Frozen parts are cleared before limiting, so that they do not use up the limit at the cost
    // of the free axes.
    for (int axis = 0; axis < 3; ++axis) {
        if (FreezesPosition(_frozen, axis)) linear[axis] = 0;
        if (FreezesRotation(_frozen, axis)) angular[axis] = 0;
    }
    linear = Limited(linear, MaxSpeed);
    angular = Limited(angular, _maxAngularSpeed);
    dBodySetLinearVel(Id(), linear.x, linear.y, linear.z);
    dBodySetAngularVel(Id(), angular.x, angular.y, angular.z);
}

void Weld::ApplyLoad() {
    if (_kinematic) return;
    // ODE clears force and torque after each of its steps, so they have to be set again before
    // every substep; the merged sums stay the same throughout the step.
    dBodySetForce(Id(), _force.x, _force.y, _force.z);
    dBodySetTorque(Id(), _torque.x, _torque.y, _torque.z);
}

void Weld::EndSubstep(double substep) {
    if (_kinematic) return;
    // Dividing slows a body without ever reversing it: a damping of 100 over 0.02 leaves a third
    // of the speed, where multiplying by 1 - 2 would turn it round.
    SetVelocities(ode::ToVector(dBodyGetLinearVel(Id())) / (1 + _linearDamping * substep),
                  ode::ToVector(dBodyGetAngularVel(Id())) / (1 + _angularDamping * substep));
    if (_frozen != Freeze::None) HoldFrozenPose();
}

void Weld::HoldFrozenPose() {
    ode::Vector position = Position();
    // The turn since the weld was made, in world axes, so that its x, y and z match the frozen
    // axes.
    ode::Rotation turn = Rotation() * glm::conjugate(_startRotation);
    ode::Vector kept{turn.x, turn.y, turn.z};
    int frozenRotations = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (FreezesPosition(_frozen, axis)) position[axis] = _startPosition[axis];
        if (FreezesRotation(_frozen, axis)) {
            kept[axis] = 0;
            ++frozenRotations;
        }
    }
    // Turns about two free axes add up to turns about the third, so only a single free axis can be held exactly.
    if (frozenRotations >= 2) turn = glm::normalize(ode::Rotation(turn.w, kept));
    ode::Place(Id(), position, turn * _startRotation);
}

void Weld::EndStep(float step) {
    if (!_moving) return EndStill(step);
    const ode::Vector linear = ode::ToVector(dBodyGetLinearVel(Id()));
    const ode::Vector angular = ode::ToVector(dBodyGetAngularVel(Id()));
    const bool still = glm::length(linear) < StillSpeed && glm::length(angular) < StillSpin;
    const ode::Rotation rotation = Rotation();
    for (const auto& [state, offset] : _members) {
        state->Previous = state->Current;
        const Pose reached{Vec3(Position() + rotation * ode::Vector(offset.Position)), Quat(rotation * ode::Rotation(offset.Rotation))};
        // A kinematic member with a target gets exactly that pose, so rounding in the integration
        // does not add up over the steps.
        state->Current = _kinematic ? state->Target.value_or(reached) : reached;
        // A member's velocity is that of its own centre of mass, the same point that
        // MergeVelocities assumes. A spin of 2 about z adds 6 along y to a member whose centre
        // lies 3 along x.
        state->Velocity = linear + glm::cross(angular, rotation * ode::Vector(offset * state->Center));
        state->AngularVelocity = angular;
        state->IdleTime = still ? state->IdleTime + step : 0;
        state->VelocityWritten = false;
        state->Target.reset();
        state->Load = {};
    }
}

// A weld that was still all step kept the zero velocities that BeginStep gave it.
void Weld::EndStill(float step) {
    for (const Member& member : _members) {
        BodyState& state = *member.State;
        state.Previous = state.Current;
        state.Velocity = state.AngularVelocity = Vec3(0);
        state.IdleTime += step;
        state.VelocityWritten = false;
        state.Target.reset();
        state.Load = {};
    }
}

void Weld::PlaceMember(const BodyState& member, const Pose& pose) {
    // `member` has to belong to this weld, as the search result is used directly.
    const Pose& offset = std::ranges::find(_members, &member, &Member::State)->Offset;
    const ode::Rotation rotation = ode::Rotation(pose.Rotation) * glm::conjugate(ode::Rotation(offset.Rotation));
    // Solves the offset backwards: without rotation, a member at offset (1, 0, 0) that is to stand
    // at (5, 0, 0) puts the weld at (4, 0, 0).
    ode::Place(Id(), ode::Vector(pose.Position) - rotation * ode::Vector(offset.Position), rotation);
}

}  // namespace rt
