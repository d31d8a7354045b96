#pragma once

#include <memory>
#include <vector>

#include "engine/core/values/Color.h"
#include "engine/physics/colliders/PhysicsMaterial.h"
#include "engine/scene/Component.h"

namespace rt {
class Model;
}

namespace rt::VyRace {

/// What the ground of a level looks like, and what stands on it. It goes on a node above the level's `Ground`.
class LevelTheme : public Component {
public:
    /// One kind of scenery, scattered along the ground.
    struct Prop {
        std::shared_ptr<Model> Look;
        Vec2 Across{0};      ///< the range of x that it stands in
        float Spacing = 10;  ///< units of z from one to the next, on average

        void Describe(Fields& fields);
    };

    Color Top, Soil, Road, Kerb;
    Color Stratum;  ///< of every second band in the cliff
    std::vector<Prop> Props;

    void Describe(Fields& fields) override;
};

/// Keeps the theme's scenery away from a piece that needs the room beside the road, such as a railway.
class Clearing : public Component {
public:
    bool Covers(float worldZ) const;
    void Describe(Fields& fields) override;

private:
    Vec2 _along{0};  ///< the range of z, from this node
};

/// A stretch of land with the two-lane road on it, made from its side view: shape, colliders and scenery.
class Ground : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    /// The profile with its slopes rounded off into short straight pieces.
    std::vector<Vec2> Surface() const;
    void AddLook(const std::vector<Vec2>& surface, const LevelTheme& theme);
    void AddColliders(const std::vector<Vec2>& surface);
    void AddProps(const std::vector<Vec2>& surface, const LevelTheme& theme);

    std::vector<Vec2> _profile;  ///< z and y, by rising z; the ground is level at each point
    PhysicsMaterial _material;
    std::optional<Color> _road;  ///< in place of the theme's
    bool _bare = false;          ///< without scenery, as under water
};

}  // namespace rt::VyRace
