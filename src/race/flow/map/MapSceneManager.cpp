/*
 * Scrolls an endless row of themes with a fixed set of islands. The locate node is the scroll
 * position: each update draws the camera towards it and keeps the water level with it along z.
 * When the view crosses into another island's span, the islands are reused for the themes around
 * it, at positions relative to the current theme.
 */
#include "race/flow/map/MapSceneManager.h"

#include <cmath>

#include "engine/render/components/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/tween/Tween.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/flow/map/MapIsland.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {
namespace {

constexpr float IslandSpacing = 40;  // world units along z
// Three frames leave an eighth of the way.
constexpr float CameraBlend = 0.5f;  // share of the remaining way taken each frame
constexpr float MarkerRise = 1.5f;   // world units
constexpr Vec3 MarkerTurn{0, 180, 0};
constexpr float MarkerSeconds = 0.5f;  // for one rise and one turn

}  // namespace

void MapSceneLocate::MoveDetla(float delta) { GetNode().SetLocalPosition(GetNode().LocalPosition() + Axis::Forward * delta); }

void MapSceneNowLevelLocate::OnStart() {
    _animTransform = GetNode().Child(0);
    if (!_animTransform) return;
    _animTransform->TweenLocalY(MarkerRise, MarkerSeconds).Ease(Easing::Linear).Loops(Tween::Forever, LoopType::Yoyo);
    // Incremental loops go on from where the last one ended, so the half turns join into a steady
    // spin.
    _animTransform->TweenLocalRotation(MarkerTurn, MarkerSeconds).Ease(Easing::Linear).Loops(Tween::Forever, LoopType::Incremental);
}

void MapSceneManager::Describe(Fields& fields) {
    fields.Required("SceneLocate", SceneLocate);
    fields.Required("CameraRoot", _cameraRootTransform);
    fields.Required("Water", _waterTransform);
    fields.Required("NowLevelLocate", _nowLevelLocate);
}

void MapSceneManager::OnCreate() {
    Instance = this;
    _maxZ = IslandSpacing;
    MainCamera = FindInChildren<Camera>();
    const auto islands = GetNode().FindAllInChildren<MapIsland>();
    _mapIslands.assign(islands.begin(), islands.end());

    // The user's level id counts from 1. Level 24 gives index 23, which is theme 2 and stone 3.
    if (GameLuncherEntry::UserRacing) _currentLevelIndex = GameLuncherEntry::UserRacing->GetUILevelId() - 1;
    _nowThemeIndex = _currentLevelIndex / MapIsland::LevelsPerTheme;
    _nowThemeLevelIndex = _currentLevelIndex % MapIsland::LevelsPerTheme;
    SceneLocate->GetNode().SetLocalPosition(Vec3(0));
}

void MapSceneManager::OnUpdate() {
    const Vec3 target = SceneLocate->GetNode().Position();
    _cameraRootTransform->SetPosition(glm::mix(_cameraRootTransform->Position(), target, CameraBlend));
    const Vec3 water = _waterTransform->Position();
    _waterTransform->SetPosition({water.x, water.y, target.z});
}

float MapSceneManager::DistanceRatioToMax() const { return SceneLocate->GetNode().LocalPosition().z / _maxZ; }

void MapSceneManager::RefreshIsland(float z) {
    // Rounding down, not towards zero, keeps the span behind the current island apart: z of -10
    // gives -1, while 10 gives 0.
    const int indexZ = static_cast<int>(std::floor(z / IslandSpacing));
    if (indexZ == _lastZIndex) return;
    PlaceIsland(indexZ);
    _lastZIndex = indexZ;
}

void MapSceneManager::PlaceIsland(int indexZ) {
    const int half = static_cast<int>(_mapIslands.size()) / 2;
    const int inView = _nowThemeIndex + indexZ;
    // Themes go from the one in view backwards and stop at 0, so the last pass leaves _minZ at the
    // rearmost island. With five islands and theme 7 in view, this places 7 and 6, and the loop
    // below places 8 and 9.
    for (int theme = inView; theme > inView - half && theme >= 0; --theme) {
        const MapIsland& island = ShowTheme(theme);
        if (theme == _nowThemeIndex) _nowLevelLocate->SetPosition(island.GetIslandLevelPosition(_nowThemeLevelIndex));
        _minZ = island.GetNode().LocalPosition().z;
    }
    for (int theme = std::max(inView + 1, 0); theme <= inView + half; ++theme) ShowTheme(theme);
}

MapIsland& MapSceneManager::ShowTheme(int theme) {
    // Neighbouring themes get different islands, because a layout spans no more themes than there
    // are islands. With five, themes 6 to 9 use islands 1, 2, 3 and 4.
    MapIsland& island = *_mapIslands[theme % _mapIslands.size()];
    island.GetNode().SetLocalPosition({0, 0, IslandSpacing * static_cast<float>(theme - _nowThemeIndex)});
    island.SetLevel(theme, _currentLevelIndex);
    return island;
}

}  // namespace rt::VyRace
