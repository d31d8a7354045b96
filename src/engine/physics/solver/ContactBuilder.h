#pragma once

#include <span>
#include <vector>

#include "engine/physics/solver/Ode.h"
#include "engine/physics/solver/ShapePairs.h"

namespace rt {

/// Turns the near pairs into the contact joints of one substep.
class ContactBuilder {
public:
    /// Tests the pairs and records which touch. Returns whether that woke a body.
    bool Collide(std::span<ShapePair* const> pairs);
    /// Makes joints of what `Collide` found, in place of the last substep's, and says how many.
    int CreateJoints(dWorldID world);
    void Clear() { dJointGroupEmpty(_joints.get()); }

private:
    struct Hit {
        const CollisionShape* Shape;  ///< the normal points towards this one
        const CollisionShape* Other;
        ode::Vector Point;
        ode::Vector Normal;
        double Depth;
        bool Rolling;  ///< a sphere on something that does not give way
    };

    void AddHit(const ShapePair& pair, const dContactGeom& contact);
    bool IsSeam(const Hit& hit) const;
    static dContact Describe(const Hit& hit);

    ode::JointGroupPtr _joints{dJointGroupCreate(0)};
    std::vector<Hit> _hits;
};

}  // namespace rt
