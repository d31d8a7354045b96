#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace rt {
class Camera;
}

namespace rt::VyRace {

class MapIsland;

/// The point of the map that the camera follows; moving it scrolls the map.
class MapSceneLocate final : public Component {
public:
    /// World units along z.
    void MoveDetla(float delta);
};

/// Marks the current level: its first child bobs and spins.
class MapSceneNowLevelLocate final : public Component {
    void OnStart() override;

    Handle<Node> _animTransform;
};

/// The world map: a row of islands along z, the current one at 0. A few islands stand for any number of themes, by
/// moving to wherever the view is.
class MapSceneManager final : public Component {
public:
    static inline Handle<MapSceneManager> Instance;

    Handle<Camera> MainCamera;
    Handle<MapSceneLocate> SceneLocate;

    void Describe(Fields& fields) override;

    /// How far the map is scrolled ahead; 1 is as far as the player may look.
    float DistanceRatioToMax() const;
    /// Lays the islands out anew if a view at this local z is over another island than before.
    void RefreshIsland(float z);
    /// Lays them out around the one that lies `indexZ` islands beyond the current theme's.
    void PlaceIsland(int indexZ);

private:
    void OnCreate() override;
    void OnStart() override { PlaceIsland(0); }
    void OnUpdate() override;

    /// Moves the theme's island into place and numbers it.
    MapIsland& ShowTheme(int theme);

    Handle<Node> _cameraRootTransform;
    Handle<Node> _waterTransform;
    Handle<Node> _nowLevelLocate;
    std::vector<Handle<MapIsland>> _mapIslands;
    int _currentLevelIndex = 0;  ///< these three count from 0
    int _nowThemeIndex = 0;
    int _nowThemeLevelIndex = 0;
    int _lastZIndex = 0;
    float _minZ = 0;  ///< local z of the rearmost island
    float _maxZ = 0;  ///< local z up to which the map scrolls
};

}  // namespace rt::VyRace
