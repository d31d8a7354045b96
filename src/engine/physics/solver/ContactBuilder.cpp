#include "engine/physics/solver/ContactBuilder.h"

#include <algorithm>
#include <array>

#include "engine/physics/solver/Weld.h"

namespace rt {
namespace {

constexpr int MaxContactsPerPair = 4;
constexpr double ContactErp = 0.2;
constexpr double ContactCfm = 1e-6;
/// Units per second; slower impacts do not bounce.
constexpr double LeastBounceSpeed = 1;
/// Units. A contact that rises less than this above the surface a sphere already rolls on is only a seam in it.
constexpr double SeamHeight = 0.002;
/// A normal that is nearly parallel to a frozen axis gives no direction to roll in.
constexpr double LeastRollingSine = 0.1;

Weld* WeldOf(const CollisionShape& shape) { return shape.Carrier ? shape.Carrier->Owner : nullptr; }

bool GivesWay(const CollisionShape& shape) { return shape.Carrier && !shape.Carrier->Owner->IsKinematic(); }

dBodyID BodyOf(const CollisionShape& shape) { return shape.Carrier ? shape.Carrier->Owner->Id() : nullptr; }

bool WakeIfAsleep(const CollisionShape& shape) {
    if (!GivesWay(shape) || shape.Carrier->Owner->IsMoving()) return false;
    shape.Carrier->Wake();
    return true;
}

/// The axis that a contact's bodies are held on by other means, if any.
std::optional<ode::Vector> HeldAxis(const CollisionShape& a, const CollisionShape& b) {
    for (const Weld* weld : {WeldOf(a), WeldOf(b)}) {
        if (!weld || weld->IsKinematic()) continue;
        for (int axis = 0; axis < 3; ++axis)
            if (FreezesPosition(weld->JointedFrozen, axis)) return ode::Matrix(1)[axis];
    }
    return std::nullopt;
}

// ODE gives a sphere on a mesh the normal of the triangle even at its edge, which makes walls of the faces hidden in a
// seam. The true normal runs from the nearest point to the sphere's centre.
void MendSphereOnMesh(dContactGeom& contact) {
    const bool meshIsFirst = dGeomGetClass(contact.g1) == dTriMeshClass;
    const dGeomID sphere = meshIsFirst ? contact.g2 : contact.g1;
    if (dGeomGetClass(meshIsFirst ? contact.g1 : contact.g2) != dTriMeshClass || dGeomGetClass(sphere) != dSphereClass) return;
    const ode::Vector toCenter = ode::ToVector(dGeomGetPosition(sphere)) - ode::ToVector(contact.pos);
    const double distance = glm::length(toCenter);
    if (distance == 0) return;
    ode::Store(contact.normal, toCenter / (meshIsFirst ? -distance : distance));
    contact.depth = std::max(0.0, dGeomSphereGetRadius(sphere) - distance);
}

// ODE's colliders run their full test even for shapes far apart; only its spaces look at the bounds first. Shapes that
// can touch have bounds that do, so this skips no contact.
bool BoundsMeet(dGeomID a, dGeomID b) {
    dReal first[6], second[6];
    dGeomGetAABB(a, first);
    dGeomGetAABB(b, second);
    for (int axis = 0; axis < 3; ++axis)
        if (first[2 * axis] > second[2 * axis + 1] || second[2 * axis] > first[2 * axis + 1]) return false;
    return true;
}

}  // namespace

bool ContactBuilder::Collide(std::span<ShapePair* const> pairs) {
    _hits.clear();
    bool woke = false;
    std::array<dContactGeom, MaxContactsPerPair> found;
    for (ShapePair* pair : pairs) {
        const dGeomID first = pair->First->Geom();
        const dGeomID second = pair->Second->Geom();
        if (!BoundsMeet(first, second)) continue;
        if (pair->IsTrigger()) {
            pair->Touching = pair->Touching || dCollide(first, second, 1, found.data(), sizeof(dContactGeom)) > 0;
            continue;
        }
        const int count = dCollide(first, second, MaxContactsPerPair, found.data(), sizeof(dContactGeom));
        if (count == 0) continue;
        pair->Touching = true;
        pair->Contacts.clear();
        for (dContactGeom& contact : std::span(found.data(), static_cast<std::size_t>(count))) {
            MendSphereOnMesh(contact);
            pair->Contacts.push_back({Vec3(ode::ToVector(contact.pos)), Vec3(ode::ToVector(contact.normal))});
            AddHit(*pair, contact);
        }
        woke |= WakeIfAsleep(*pair->First);
        woke |= WakeIfAsleep(*pair->Second);
    }
    return woke;
}

void ContactBuilder::AddHit(const ShapePair& pair, const dContactGeom& contact) {
    Hit hit{pair.First, pair.Second, ode::ToVector(contact.pos), ode::ToVector(contact.normal), contact.depth, false};
    if (!(glm::length(hit.Normal) > 0.5)) return;  // a degenerate triangle
    if (!GivesWay(*hit.Shape)) {
        std::swap(hit.Shape, hit.Other);
        hit.Normal = -hit.Normal;
    }
    hit.Rolling = hit.Shape->IsSphere() && !GivesWay(*hit.Other);
    if (hit.Rolling) {
        // ODE's colliders disagree on where in the overlap a contact lies; the seam test needs it on the ground.
        const dGeomID sphere = hit.Shape->Geom();
        hit.Point = ode::ToVector(dGeomGetPosition(sphere)) - hit.Normal * (dGeomSphereGetRadius(sphere) - hit.Depth);
    }
    _hits.push_back(hit);
}

// The edge where two flush pieces of ground meet has a slanted normal, and would throw a fast wheel into the air.
bool ContactBuilder::IsSeam(const Hit& hit) const {
    return hit.Rolling && std::ranges::any_of(_hits, [&](const Hit& other) {
               const bool deeper = other.Depth > hit.Depth || (other.Depth == hit.Depth && &other < &hit);
               return other.Shape == hit.Shape && other.Rolling && deeper && glm::dot(hit.Point - other.Point, other.Normal) < SeamHeight;
           });
}

dContact ContactBuilder::Describe(const Hit& hit) {
    dContact contact{};
    ode::Store(contact.geom.pos, hit.Point);
    ode::Store(contact.geom.normal, hit.Normal);
    contact.geom.depth = hit.Depth;

    const PhysicsMaterial material = PhysicsMaterial::Between(hit.Shape->Material, hit.Other->Material);
    dSurfaceParameters& surface = contact.surface;
    surface.mode = dContactApprox1 | dContactSoftERP | dContactSoftCFM | dContactMotionN;
    surface.mu = material.Friction;
    surface.soft_erp = ContactErp;
    surface.soft_cfm = ContactCfm;
    surface.motionN = glm::dot(ode::Vector(hit.Other->Drift()), hit.Normal);
    if (material.Bounciness > 0) {
        surface.mode |= dContactBounce;
        surface.bounce = material.Bounciness;
        surface.bounce_vel = LeastBounceSpeed;
    }

    // Friction along a frozen axis only fights the lock, and tilts the axles in between.
    if (const auto held = HeldAxis(*hit.Shape, *hit.Other)) {
        const ode::Vector rolling = glm::cross(hit.Normal, *held);
        if (glm::length(rolling) > LeastRollingSine) {
            surface.mode |= dContactFDir1 | dContactMu2;
            surface.mu2 = 0;
            ode::Store(contact.fdir1, glm::normalize(rolling));
        }
    }
    return contact;
}

int ContactBuilder::CreateJoints(dWorldID world) {
    Clear();
    int created = 0;
    for (const Hit& hit : _hits) {
        if (IsSeam(hit)) continue;
        const dContact contact = Describe(hit);
        dJointAttach(dJointCreateContact(world, _joints.get(), &contact), BodyOf(*hit.Shape), BodyOf(*hit.Other));
        ++created;
    }
    return created;
}

}  // namespace rt
