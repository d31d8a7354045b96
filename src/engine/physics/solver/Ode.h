#pragma once

#include <ode/ode.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/physics/bodies/Pose.h"

/// The border to ODE. It computes in doubles, and so does everything between two reads of a body's state.
namespace rt::ode {

using Vector = glm::dvec3;
using Rotation = glm::dquat;
using Matrix = glm::dmat3;

template <auto Destroy>
struct Deleter {
    template <class T>
    void operator()(T* object) const {
        Destroy(object);
    }
};

using WorldPtr = std::unique_ptr<dxWorld, Deleter<dWorldDestroy>>;
using BodyPtr = std::unique_ptr<dxBody, Deleter<dBodyDestroy>>;
using GeomPtr = std::unique_ptr<dxGeom, Deleter<dGeomDestroy>>;
using JointPtr = std::unique_ptr<dxJoint, Deleter<dJointDestroy>>;
using JointGroupPtr = std::unique_ptr<dxJointGroup, Deleter<dJointGroupDestroy>>;
using MeshDataPtr = std::unique_ptr<dxTriMeshData, Deleter<dGeomTriMeshDataDestroy>>;

/// Keeps the library initialised; declare it before anything else that uses ODE.
struct Library {
    Library() {
        dInitODE2(0);
        dAllocateODEDataForThread(static_cast<unsigned>(dAllocateMaskAll));
    }
    ~Library() { dCloseODE(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
};

inline Vector ToVector(const dReal* v) { return {v[0], v[1], v[2]}; }
inline Rotation ToRotation(const dReal* q) { return {q[0], q[1], q[2], q[3]}; }

inline void Store(dReal* to, const Vector& v) {
    to[0] = v.x;
    to[1] = v.y;
    to[2] = v.z;
}

inline void Place(dBodyID body, const Vector& position, const Rotation& rotation) {
    const dQuaternion q{rotation.w, rotation.x, rotation.y, rotation.z};
    dBodySetPosition(body, position.x, position.y, position.z);
    dBodySetQuaternion(body, q);
}

}  // namespace rt::ode
