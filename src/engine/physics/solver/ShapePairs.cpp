#include "engine/physics/solver/ShapePairs.h"

#include "engine/physics/solver/Weld.h"

namespace rt {
namespace {

/// Room for what the step's contacts and joints may add to a body's free motion: in units, and as a share of that motion.
constexpr float Margin = 0.1f;
constexpr float MarginPerTravel = 0.5f;

Bounds Swept(const CollisionShape& shape, float step) {
    Bounds bounds = shape.WorldBounds();
    Vec3 travel = -shape.Drift() * step;
    float margin = 0;
    if (shape.Carrier && shape.Carrier->Owner->IsMoving()) {
        const Weld& weld = *shape.Carrier->Owner;
        travel = weld.FreeVelocity() * step;
        margin = Margin + MarginPerTravel * glm::length(travel) + weld.TurningReach();
    }
    bounds.Min += glm::min(travel, Vec3(0)) - margin;
    bounds.Max += glm::max(travel, Vec3(0)) + margin;
    return bounds;
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return a.Min.z <= b.Max.z && b.Min.z <= a.Max.z && a.Min.y <= b.Max.y && b.Min.y <= a.Max.y && a.Min.x <= b.Max.x && b.Min.x <= a.Max.x;
}

bool IsDynamic(const CollisionShape& shape) { return shape.Carrier && !shape.Carrier->Owner->IsKinematic(); }

bool CanMeet(const CollisionShape& a, const CollisionShape& b) {
    if (!a.Carrier && !b.Carrier) return false;
    if (a.Carrier && b.Carrier && a.Carrier->Owner == b.Carrier->Owner) return false;
    return a.IsTrigger || b.IsTrigger || IsDynamic(a) || IsDynamic(b);
}

void WakeBodies(const ShapePair& pair) {
    if (pair.IsTrigger()) return;
    if (pair.First->Carrier) pair.First->Carrier->Wake();
    if (pair.Second->Carrier) pair.Second->Carrier->Wake();
}

bool Disturbs(const CollisionShape& shape) { return shape.Disturbed || (shape.Carrier && shape.Carrier->Target); }

}  // namespace

bool IsAstir(const CollisionShape& shape) { return shape.Disturbed || (shape.Carrier && shape.Carrier->Owner->IsMoving()); }

void ShapePairs::WakeDisturbed() {
    for (const auto& [key, pair] : _pairs)
        if (Disturbs(*pair.First) || Disturbs(*pair.Second)) WakeBodies(pair);
}

void ShapePairs::FindNear(std::span<CollisionShape* const> shapes, float step, const Filter& mayMeet) {
    _swept.clear();
    for (const CollisionShape* shape : shapes) _swept.push_back(Swept(*shape, step));

    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (!IsAstir(*shapes[i])) continue;
        for (std::size_t j = 0; j < shapes.size(); ++j) {
            if (!Overlap(_swept[i], _swept[j]) || j == i || (j < i && IsAstir(*shapes[j]))) continue;
            CollisionShape* first = shapes[i];
            CollisionShape* second = shapes[j];
            if (!CanMeet(*first, *second) || !mayMeet(*first, *second)) continue;
            if (first->Serial > second->Serial) std::swap(first, second);
            ShapePair& pair = _pairs[{first->Serial, second->Serial}];
            if (pair.Near) continue;
            pair.First = first;
            pair.Second = second;
            pair.Near = true;
            _near.push_back(&pair);
        }
    }
}

void ShapePairs::Report(TouchReports& into) {
    into.Reports.insert(into.Reports.end(), _ended.begin(), _ended.end());
    _ended.clear();
    _near.clear();
    for (auto entry = _pairs.begin(); entry != _pairs.end();) {
        ShapePair& pair = entry->second;
        const bool touching = IsAstir(*pair.First) || IsAstir(*pair.Second) ? pair.Touching : pair.WasTouching;
        if (touching) {
            into.Reports.push_back({pair.WasTouching ? TouchPhase::Stay : TouchPhase::Enter, pair.IsTrigger(), pair.First->Origin,
                                    pair.Second->Origin, into.Contacts.size(), pair.Contacts.size()});
            into.Contacts.insert(into.Contacts.end(), pair.Contacts.begin(), pair.Contacts.end());
            pair.WasTouching = true;
            pair.Touching = pair.Near = false;
            ++entry;
        } else {
            if (pair.WasTouching) into.Reports.push_back({TouchPhase::Exit, pair.IsTrigger(), pair.First->Origin, pair.Second->Origin});
            entry = _pairs.erase(entry);
        }
    }
}

void ShapePairs::Forget(const CollisionShape& shape) {
    std::erase_if(_pairs, [&](const auto& entry) {
        const ShapePair& pair = entry.second;
        if (pair.First != &shape && pair.Second != &shape) return false;
        WakeBodies(pair);
        _ended.push_back({TouchPhase::Exit, pair.IsTrigger(), pair.First->Origin, pair.Second->Origin});
        return true;
    });
}

}  // namespace rt
