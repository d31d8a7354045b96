#include "engine/physics/solver/ShapePairs.h"

#include <algorithm>

#include "engine/physics/solver/Weld.h"

namespace rt {
namespace {

/// Room for what the step's contacts and joints may add to a body's free motion: in units, and as a share of that motion.
constexpr float Margin = 0.1f;
constexpr float MarginPerTravel = 0.5f;
/// Units along z. Longer shapes, such as the ground, are tested against every moving one rather than sorted.
constexpr float LongShape = 8;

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

/// Whether what rests on it has to wake. A trigger holds nothing up; a spinning coin moves every step.
bool Disturbs(const CollisionShape& shape) { return !shape.IsTrigger && (shape.Disturbed || (shape.Carrier && shape.Carrier->Target)); }

}  // namespace

bool IsAstir(const CollisionShape& shape) { return shape.Disturbed || (shape.Carrier && shape.Carrier->Owner->IsMoving()); }

void ShapePairs::WakeDisturbed(std::span<CollisionShape* const> shapes) {
    if (std::ranges::none_of(shapes, [](const CollisionShape* shape) { return Disturbs(*shape); })) return;
    for (const auto& [key, pair] : _pairs)
        if (Disturbs(*pair.First) || Disturbs(*pair.Second)) WakeBodies(pair);
}

// Worlds here are long along z: shapes sorted along it, by the near end of their bounds, leave only a few to test against each
// moving one. Those found are taken in the order of the shapes, so that the solver gets its contacts in the
// same order however the shapes lie.
void ShapePairs::FindNear(std::span<CollisionShape* const> shapes, float step, const Filter& mayMeet) {
    _swept.clear();
    _sorted.clear();
    _long.clear();
    float reach = 0;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Bounds& bounds = _swept.emplace_back(Swept(*shapes[i], step));
        const float length = bounds.Max.z - bounds.Min.z;
        if (!(length <= LongShape)) {
            _long.push_back(i);
            continue;
        }
        reach = std::max(reach, length);
        _sorted.push_back(i);
    }
    const auto nearEnd = [&](std::size_t index) { return _swept[index].Min.z; };
    std::ranges::sort(_sorted, {}, nearEnd);

    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (!IsAstir(*shapes[i])) continue;
        const Bounds& moving = _swept[i];
        _candidates.assign(_long.begin(), _long.end());
        for (auto j = std::ranges::lower_bound(_sorted, moving.Min.z - reach, {}, nearEnd);
             j != _sorted.end() && nearEnd(*j) <= moving.Max.z; ++j)
            _candidates.push_back(*j);
        std::ranges::sort(_candidates);
        for (const std::size_t j : _candidates) {
            if (!Overlap(moving, _swept[j]) || j == i || (j < i && IsAstir(*shapes[j]))) continue;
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
            const bool trigger = pair.IsTrigger();
            if (!pair.WasTouching || pair.First->IsHeardInStay(trigger) || pair.Second->IsHeardInStay(trigger)) {
                into.Reports.push_back({pair.WasTouching ? TouchPhase::Stay : TouchPhase::Enter, trigger, pair.First->Origin,
                                        pair.Second->Origin, into.Contacts.size(), pair.Contacts.size()});
                into.Contacts.insert(into.Contacts.end(), pair.Contacts.begin(), pair.Contacts.end());
            }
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
