#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rt {
class Drawable;
class Material;
class WorldText;
}  // namespace rt

namespace rt::VyRace {

/// The numbered stone of one level on the world map.
class MapIslandLevel final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLevel(int level);
    /// True shows it as reached, false as still to come.
    void SetDisable(bool enable);

private:
    void OnCreate() override;

    Handle<WorldText> _level;
    std::shared_ptr<Material> _normal;
    std::shared_ptr<Material> _disabled;
    Handle<Drawable> _renderer;
};

/// An island of the world map. It stands for whichever theme, or run of ten levels, it was last given.
class MapIsland final : public Component {
public:
    static constexpr int LevelsPerTheme = 10;

    /// Both count from 0. The stones up to `nowLevel` show as reached.
    void SetLevel(int theme, int nowLevel);
    /// In world space; far out of sight when there is no such stone.
    Vec3 GetIslandLevelPosition(int index) const;

private:
    void OnCreate() override;

    std::vector<Handle<MapIslandLevel>> _levels;  ///< along +z
};

}  // namespace rt::VyRace
