#pragma once

#include <any>
#include <string>
#include <vector>

#include "framework/resource/LoadEvents.h"
#include "shell/util/SceneSingleton.h"

namespace rt::VyRace {

enum class LevelSceneType { None, SimpleLoad, Preload, Unload };
enum class LevelSceneState { None, Loading, Loaded, UnLoading, Unloaded, WaitingForUnload, WaitingForPreload };

/// The latest request of one kind.
struct LevelSceneInfo {
    const LevelSceneType SceneType;
    std::string path{};
    LevelSceneState State = LevelSceneState::None;
    std::any UserData{};
};

/// Loads and unloads level scenes, and holds a load back until a running unload has ended.
class LevelSceneManager : public SceneSingleton<LevelSceneManager> {
public:
    using LevelSceneLoadHandler = Signal<const std::string& /*sceneAssetName*/, const std::any& /*userData*/>;
    using LevelSceneLoadUpateHandler = Signal<const std::string& /*sceneAssetName*/, const std::any& /*userData*/, float /*progress*/>;

    /// The user data reaches the listeners only when the level was preloaded.
    void Load(const std::string& path, const std::any& userData = {});
    void Unload(const std::string& path, const std::any& userData = {});
    /// Unloads the level that is being played, if there is one.
    void UnloadCurLevel();
    /// Loads a level ahead of its `Load`.
    void Prelaod(const std::string& path, const std::any& userData = {});

    LevelSceneLoadHandler OnLevelSceneLoadEvent;
    LevelSceneLoadHandler OnLevelSceneUnLoadEvent;
    LevelSceneLoadHandler OnLevelScenePreloadEvent;
    LevelSceneLoadUpateHandler OnLevelSceneLoadUpdateEvent;

private:
    void OnCreate() override;
    void OnSceneLoaded(const LoadSceneSuccessEventArgs& event);
    void OnSceneUnloaded(const UnloadSceneSuccessEventArgs& event);
    void EndUnload(LevelSceneState state);
    void CallbackLoad(const std::string& name, const std::any& userData);
    void CallbackUnload(const std::string& name, const std::any& userData);
    void CallbackPreload(const std::string& name, const std::any& userData) { OnLevelScenePreloadEvent.Emit(name, userData); }
    void CallbackLoadSceneUpdate(const std::string& name, const std::any& userData, float progress) {
        OnLevelSceneLoadUpdateEvent.Emit(name, userData, progress);
    }

    LevelSceneInfo _play{LevelSceneType::SimpleLoad};
    LevelSceneInfo _preload{LevelSceneType::Preload};
    LevelSceneInfo _unload{LevelSceneType::Unload};
    std::vector<Subscription> _subscriptions;
};

}  // namespace rt::VyRace
