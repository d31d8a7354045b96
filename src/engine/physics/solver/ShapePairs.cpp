#include "engine/physics/solver/ShapePairs.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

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
    _seen.clear();
    for (const CollisionShape* shape : shapes) _seen.push_back({Swept(*shape, step), IsAstir(*shape)});
    SortAlong(shapes);

    _met.assign((shapes.size() + 63) / 64, 0);
    const auto nearEnd = [&](std::size_t index) { return _seen[index].Swept.Min.z; };
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (!_seen[i].Astir) continue;
        const Bounds& moving = _seen[i].Swept;
        // Marked by their place among the shapes, those met are read in that order.
        const auto mark = [&](std::size_t j) {
            if (Overlap(moving, _seen[j].Swept) && j != i && !(j < i && _seen[j].Astir)) _met[j / 64] |= std::uint64_t{1} << j % 64;
        };
        for (const std::size_t j : _long) mark(j);
        for (auto j = std::ranges::lower_bound(_sorted, moving.Min.z - _reach, {}, nearEnd);
             j != _sorted.end() && nearEnd(*j) <= moving.Max.z; ++j)
            mark(*j);
        for (std::size_t word = 0; word < _met.size(); ++word) {
            for (std::uint64_t bits = std::exchange(_met[word], 0); bits != 0; bits &= bits - 1) {
                CollisionShape* first = shapes[i];
                CollisionShape* second = shapes[word * 64 + std::countr_zero(bits)];
                if (!CanMeet(*first, *second) || !mayMeet(*first, *second)) continue;
                if (first->Serial > second->Serial) std::swap(first, second);
                ShapePair& pair = _pairs[std::uint64_t{first->Serial} << 32 | second->Serial];
                if (pair.Near) continue;
                pair.First = first;
                pair.Second = second;
                pair.Near = true;
                _near.push_back(&pair);
            }
        }
    }
}

// From one step to the next the shapes seldom pass each other, so that last step's order, sorted by insertion, takes about
// one test a shape. Bounds made of NaNs go first, so that the order stays whole.
void ShapePairs::SortAlong(std::span<CollisionShape* const> shapes) {
    const auto nearEnd = [&](std::size_t index) {
        const float z = _seen[index].Swept.Min.z;
        return std::isnan(z) ? -std::numeric_limits<float>::infinity() : z;
    };
    if (std::ranges::equal(shapes, _known)) {
        for (std::size_t i = 1; i < _along.size(); ++i) {
            const std::size_t index = _along[i];
            const float z = nearEnd(index);
            std::size_t j = i;
            for (; j > 0 && nearEnd(_along[j - 1]) > z; --j) _along[j] = _along[j - 1];
            _along[j] = index;
        }
    } else {
        _known.assign(shapes.begin(), shapes.end());
        _along.resize(shapes.size());
        std::iota(_along.begin(), _along.end(), 0);
        std::ranges::sort(_along, {}, nearEnd);
    }

    _sorted.clear();
    _long.clear();
    _reach = 0;
    for (const std::size_t index : _along) {
        const Bounds& bounds = _seen[index].Swept;
        const float length = bounds.Max.z - bounds.Min.z;
        if (!(length <= LongShape)) {
            _long.push_back(index);
            continue;
        }
        _reach = std::max(_reach, length);
        _sorted.push_back(index);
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
