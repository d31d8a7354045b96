#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <vector>

#include "engine/physics/solver/CollisionShape.h"

namespace rt {

/// Two shapes that touch, or may within this step.
struct ShapePair {
    CollisionShape* First = nullptr;
    CollisionShape* Second = nullptr;
    bool Near = false;  ///< among this step's candidates
    bool Touching = false;
    bool WasTouching = false;
    std::vector<ContactPoint> Contacts;  ///< the latest ones; normals point towards the first shape

    bool IsTrigger() const { return First->IsTrigger || Second->IsTrigger; }
};

enum class TouchPhase { Enter, Stay, Exit };

/// What happened to a pair in a step, in a form that stays valid while game code destroys things.
struct TouchReport {
    TouchPhase Phase;
    bool IsTrigger;
    ShapeOrigin First;
    ShapeOrigin Second;
    std::size_t ContactStart = 0;
    std::size_t ContactCount = 0;
};

struct TouchReports {
    std::vector<TouchReport> Reports;
    std::vector<ContactPoint> Contacts;
};

/// Finds, once a step, the pairs whose swept bounds overlap, and remembers from step to step which of them touch.
/// Pairs in which nothing moves are not looked at: they stay as they were.
class ShapePairs {
public:
    using Filter = std::function<bool(const CollisionShape&, const CollisionShape&)>;

    /// Wakes the bodies that rest on something that has moved or changed.
    void WakeDisturbed(std::span<CollisionShape* const> shapes);
    /// May be called again within a step, after more bodies have woken.
    void FindNear(std::span<CollisionShape* const> shapes, float step, const Filter& mayMeet);
    std::span<ShapePair* const> Near() const { return _near; }
    /// Ends the step and appends its reports.
    void Report(TouchReports& into);
    /// Ends the pairs of a shape that is going; their exits come with the next step's reports.
    void Forget(const CollisionShape& shape);

    /// In the order of the shapes' serial numbers, which is the same on every run.
    const auto& All() const { return _pairs; }

private:
    struct Seen {
        Bounds Swept;
        bool Astir;
    };

    /// Sorts the shapes along the course and sets the short ones apart from the long.
    void SortAlong(std::span<CollisionShape* const> shapes);

    std::map<std::uint64_t, ShapePair> _pairs;  ///< by the serial numbers of the first shape and the second, in that order
    std::vector<ShapePair*> _near;
    std::vector<Seen> _seen;                    ///< by shape
    std::vector<const CollisionShape*> _known;  ///< the shapes of the last step
    std::vector<std::size_t> _along;            ///< all of them, along the course
    std::vector<std::size_t> _sorted;           ///< short shapes, along the course
    std::vector<std::size_t> _long;             ///< shapes too long to sort
    float _reach = 0;                           ///< the length of the longest short shape
    std::vector<std::uint64_t> _met;            ///< a bit by shape
    std::vector<TouchReport> _ended;
};

/// Whether a shape moves or has changed in this step.
bool IsAstir(const CollisionShape& shape);

}  // namespace rt
