/*
 * Mixes the friction and bounciness of two surfaces by a single rule, with the same result
 * whichever comes first.
 */
#include "engine/physics/colliders/PhysicsMaterial.h"

#include "engine/scene/data/Fields.h"

namespace rt {

PhysicsMaterial PhysicsMaterial::Between(const PhysicsMaterial& a, const PhysicsMaterial& b) {
    // The order of the enumerators decides: Average against Multiply gives Multiply, so frictions
    // of 0.6 and 0.5 mix to 0.3.
    const Mix rule = std::max(a.Combine, b.Combine);
    const auto mix = [rule](float x, float y) {
        switch (rule) {
            case Mix::Minimum: return std::min(x, y);
            case Mix::Multiply: return x * y;
            case Mix::Maximum: return std::max(x, y);
            default: return (x + y) / 2;
        }
    };
    return {std::max(0.f, mix(a.Friction, b.Friction)), std::min(1.f, mix(a.Bounciness, b.Bounciness)), rule};
}

void PhysicsMaterial::Describe(Fields& fields) {
    fields("Friction", Friction);
    fields("Bounciness", Bounciness);
    fields("Combine", Combine);
}

}  // namespace rt
