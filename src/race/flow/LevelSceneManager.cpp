/*
 * Runs level loads, preloads and unloads through the scene component and tells listeners when they
 * succeed. Each kind of request has one slot, whose address travels as the scene component's user
 * data, so an event is matched to its request by comparing pointers. The caller's user data for a
 * preload or unload waits in the slot meanwhile. `Load` may park a request in a waiting state; the
 * end of the unload or preload then calls `Load` again with the parked path.
 */
#include "race/flow/LevelSceneManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/SceneComponent.h"

namespace rt::VyRace {
namespace {

SceneComponent& Scenes() { return FrameworkComponent::Require<SceneComponent>(); }

// `path` is taken by value because a resumed `Load` hands in the slot's own path, which has to be
// copied before the slot is overwritten.
void Set(LevelSceneInfo& slot, std::string path, LevelSceneState state, std::any userData = {}) {
    slot.path = std::move(path);
    slot.State = state;
    slot.UserData = std::move(userData);
}

}  // namespace

void LevelSceneManager::OnCreate() {
    SceneSingleton::OnCreate();
    auto& events = FrameworkComponent::Require<EventComponent>();
    _subscriptions.push_back(events.Subscribe<LoadSceneSuccessEventArgs>([this](const auto& event) { OnSceneLoaded(event); }));
    _subscriptions.push_back(events.Subscribe<UnloadSceneSuccessEventArgs>([this](const auto& event) { OnSceneUnloaded(event); }));
    _subscriptions.push_back(events.Subscribe<UnloadSceneFailureEventArgs>([this](const auto& event) {
        // A failed unload also releases a load that waits for it, but the unload listeners are not
        // told.
        if (event.UserData == &_unload) EndUnload(LevelSceneState::None);
    }));
    _subscriptions.push_back(events.Subscribe<LoadSceneUpdateEventArgs>([this](const auto& event) {
        if (event.UserData == &_play) CallbackLoadSceneUpdate(_play.path, &_play, event.Progress);
    }));
}

void LevelSceneManager::Load(const std::string& path, const std::any& userData) {
    if (_unload.State == LevelSceneState::UnLoading) {
        Set(_play, path, LevelSceneState::WaitingForUnload);
    } else if (_preload.path != path) {
        Set(_play, path, LevelSceneState::Loading);
        Scenes().LoadScene(_play.path, 0, &_play);
    } else if (_preload.State == LevelSceneState::Loading) {
        // No second scene load is started; `OnSceneLoaded` finds this state and calls `Load` again
        // once the preload is in.
        Set(_play, path, LevelSceneState::WaitingForPreload);
    } else if (_preload.State == LevelSceneState::Loaded) {
        // The scene is already there, so the listeners run before `Load` returns. The preload slot
        // is emptied first, so that one preload serves one `Load`.
        Set(_play, path, LevelSceneState::Loaded);
        Set(_preload, {}, LevelSceneState::None);
        CallbackLoad(_play.path, userData);
    }
}

void LevelSceneManager::Unload(const std::string& path, const std::any& userData) {
    Set(_unload, path, LevelSceneState::UnLoading, userData);
    Scenes().UnloadScene(path, &_unload);
}

void LevelSceneManager::UnloadCurLevel() {
    if (!_play.path.empty() && _play.State == LevelSceneState::Loaded) Unload(_play.path, _play.UserData);
}

void LevelSceneManager::Prelaod(const std::string& path, const std::any& userData) {
    if (Scenes().SceneIsLoaded(path)) return;
    Set(_preload, path, LevelSceneState::Loading, userData);
    Scenes().LoadScene(path, 0, &_preload);
}

void LevelSceneManager::OnSceneLoaded(const LoadSceneSuccessEventArgs& event) {
    if (event.UserData == &_preload) {
        CallbackPreload(event.AssetName, std::exchange(_preload.UserData, {}));
        // Must precede the call of `Load`, which would otherwise see `Loading` and park the
        // request again. A preload listener that calls `Load` itself is parked by the same rule
        // and served on the next line.
        _preload.State = LevelSceneState::Loaded;
        if (_play.State == LevelSceneState::WaitingForPreload && _play.path == event.AssetName) Load(event.AssetName);
    } else if (event.UserData == &_play) {
        _play.State = LevelSceneState::Loaded;
        CallbackLoad(event.AssetName, std::exchange(_play.UserData, {}));
    }
}

void LevelSceneManager::OnSceneUnloaded(const UnloadSceneSuccessEventArgs& event) {
    if (event.UserData != &_unload) return;
    // The slot still says `UnLoading` here, so a listener that asks for the next level is parked,
    // and `EndUnload` starts that load.
    CallbackUnload(event.AssetName, _unload.UserData);
    EndUnload(LevelSceneState::Unloaded);
}

void LevelSceneManager::EndUnload(LevelSceneState state) {
    // The slot is cleared before the waiting load resumes; otherwise `Load` would find the unload
    // still running and wait for good.
    Set(_unload, {}, state);
    if (_play.State == LevelSceneState::WaitingForUnload) Load(_play.path);
}

void LevelSceneManager::CallbackLoad(const std::string& name, const std::any& userData) {
    Log::Info("Level Load");
    OnLevelSceneLoadEvent.Emit(name, userData);
}

void LevelSceneManager::CallbackUnload(const std::string& name, const std::any& userData) {
    Log::Info("Level UnLoad");
    OnLevelSceneUnLoadEvent.Emit(name, userData);
}

}  // namespace rt::VyRace
