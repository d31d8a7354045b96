#pragma once

#include <cstdint>

namespace rt {

/// What the solver has gone through since the start, a sum over its substeps. Unlike its time, this does not depend on how
/// busy the machine is, so it tells a change in the work from a slower machine.
struct PhysicsWork {
    std::uint64_t Substeps = 0;
    std::uint64_t MovingBodies = 0;  ///< those that the substeps moved, a rigid group of bodies counting once
    std::uint64_t Contacts = 0;

    PhysicsWork operator-(const PhysicsWork& earlier) const {
        return {Substeps - earlier.Substeps, MovingBodies - earlier.MovingBodies, Contacts - earlier.Contacts};
    }
};

}  // namespace rt
