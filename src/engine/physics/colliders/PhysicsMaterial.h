#pragma once

namespace rt {

class Fields;

/// How a surface grips and bounces.
struct PhysicsMaterial {
    /// How the values of two surfaces are mixed. Where they disagree, the later of these holds.
    enum class Mix { Average, Minimum, Multiply, Maximum };

    float Friction = 0.6f;
    float Bounciness = 0;  ///< the share of the impact speed that comes back, 0 to 1
    Mix Combine = Mix::Average;

    /// What holds where the two touch.
    static PhysicsMaterial Between(const PhysicsMaterial& a, const PhysicsMaterial& b);

    void Describe(Fields& fields);
    bool operator==(const PhysicsMaterial&) const = default;
};

}  // namespace rt
