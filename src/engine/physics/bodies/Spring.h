#pragma once

namespace rt {

/// Pulls a joint towards its target. Along a slider: force per unit and per unit per second. About a hinge: torque
/// per radian and per radian per second. With both values 0 the joint moves freely.
struct Spring {
    float Stiffness = 0;
    float Damping = 0;
    float Target = 0;  ///< from the rest position: units along a slider, degrees about a hinge

    bool operator==(const Spring&) const = default;
};

}  // namespace rt
