/*
 * Numbers an island's stones and marks those already reached. The stones are sorted once at
 * creation, and both the numbering and the position lookup rely on that order.
 */
#include "race/flow/map/MapIsland.h"

#include <algorithm>

#include "engine/render/components/Drawable.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/text/WorldText.h"

namespace rt::VyRace {
namespace {

constexpr Vec3 OutOfSight{0, -1000, 0};

}  // namespace

void MapIslandLevel::Describe(Fields& fields) {
    fields.Required("Level", _level);
    fields("Normal", _normal);
    fields("Disabled", _disabled);
}

void MapIslandLevel::OnCreate() { _renderer = Get<Drawable>(); }

void MapIslandLevel::SetLevel(int level) { _level->SetText(std::to_string(level)); }

void MapIslandLevel::SetDisable(bool enable) {
    if (_renderer) _renderer->SetSharedMaterial(enable ? _normal : _disabled);
}

void MapIsland::OnCreate() {
    // Inactive stones are included, since a missing one would shift the numbers of those behind
    // it.
    auto stones = GetNode().FindAllInChildren<MapIslandLevel>(true);
    std::ranges::stable_sort(stones, {}, [](const MapIslandLevel* stone) { return stone->GetNode().Position().z; });
    _levels.assign(stones.begin(), stones.end());
}

void MapIsland::SetLevel(int theme, int nowLevel) {
    // Theme 2 starts at level 20 counted from 0, so its stones read 21, 22 and so on. With
    // nowLevel 23, those up to 24 show as reached.
    int level = theme * LevelsPerTheme;
    for (const auto& stone : _levels) {
        stone->SetLevel(level + 1);
        stone->SetDisable(nowLevel >= level);
        ++level;
    }
}

Vec3 MapIsland::GetIslandLevelPosition(int index) const {
    return index >= 0 && index < std::ssize(_levels) ? _levels[index]->GetNode().Position() : OutOfSight;
}

}  // namespace rt::VyRace
