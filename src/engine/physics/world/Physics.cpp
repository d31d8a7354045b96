/*
 * Answers questions about the world by passing them to the current Simulation, after checking a
 * ray's numbers and turning the solver's hit into collider and body pointers.
 */
#include "engine/physics/world/Physics.h"

#include "engine/core/Log.h"
#include "engine/physics/world/Refusal.h"
#include "engine/physics/world/Simulation.h"

namespace rt {

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers, Triggers triggers) {
    constexpr float Longest = 1e5f;
    if (!IsSane(origin) || !IsSane(direction)) {
        Log::Error("Physics refuses a ray that is not finite.");
        return std::nullopt;
    }
    direction = Normalized(direction);
    // Written as a negation so that a distance that is not a number is refused too; a zero
    // direction leads nowhere.
    if (direction == Vec3(0) || !(distance > 0)) return std::nullopt;
    // The cap turns the default infinite distance into a finite length for the solver.
    const auto hit = Simulation::Current().Cast({origin, direction}, std::min(distance, Longest), [&](const CollisionShape& shape) {
        return layers.Contains(shape.Layer) && (triggers == Triggers::Hit || !shape.IsTrigger);
    });
    if (!hit) return std::nullopt;
    return RaycastHit{hit->Shape->Origin.Source.Get(), hit->Shape->Origin.Carrier.Get(), hit->Point, hit->Normal, hit->Distance};
}

void Physics::IgnoreCollision(Collider& a, Collider& b) { Simulation::Current().Ignore(a, b); }

PhysicsWork Physics::Work() { return Simulation::Current().Work(); }

}  // namespace rt
