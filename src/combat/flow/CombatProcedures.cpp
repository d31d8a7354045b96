/*
 * Leads the game into the combat mode and out of it again, as procedures that follow each other.
 * The first loads the launcher scene and then the tables and settings, ticking each path off a
 * set; the second starts the core; the third waits for a switch of mode, saves, unloads and goes
 * back to the shell's preload. The loads carry `this` as user data, so that events for other loads
 * are ignored.
 */
#include "combat/flow/CombatProcedures.h"

#include "combat/data/CombatAssetUtility.h"
#include "combat/data/CombatUserComponent.h"
#include "combat/flow/CombatGameCoreMgr.h"
#include "combat/guide/GameGuideSettings.h"
#include "engine/core/Log.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/SceneComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/assets/SoComponent.h"
#include "shell/boot/ProcedurePreload.h"
#include "shell/events/ShellEvents.h"
#include "shell/splash/SplashView.h"
#include "shell/tables/DataTableExtension.h"

namespace rt::Combat {
namespace {

constexpr float PreloadProgress = 0.6f;
constexpr float ProgressSeconds = 1;

void AdvanceSplash(float progress) {
    // The bar moves on from the value it shows, so a new target does not make it jump back.
    if (const auto& splash = SplashView::Instance)
        splash->SetLoadProgressAnim(splash->GetCurLoadProgressValue(), progress, ProgressSeconds);
}

std::string GuideSettingAsset() { return CombatAssetUtility::GetSoAsset(GameAssetNameDefine::GuideSetting); }

}  // namespace

void ProcedurePreloadCombat::OnEnter() {
    isStartLoadAsset = false;
    _loading.clear();
    AdvanceSplash(PreloadProgress);

    EventComponent& events = *GameLuncherEntry::Event;
    // The assets wait for the launcher scene, whose load is requested only after all the listeners
    // are in place.
    _subscriptions.push_back(events.Subscribe<LoadSceneSuccessEventArgs>([this](const auto& event) {
        if (event.UserData == this) LoadAssets();
    }));
    _subscriptions.push_back(events.Subscribe<LoadDataTableSuccessEventArgs>([this](const auto& event) {
        if (event.UserData != this) return;
        _loading.erase(event.AssetName);
        Log::Info("Load data table '{}' OK.", event.AssetName);
    }));
    // The failed table's path stays in the set, which therefore never becomes empty, and OnUpdate
    // does not move on.
    _subscriptions.push_back(events.Subscribe<LoadDataTableFailureEventArgs>([this](const auto& event) {
        if (event.UserData == this)
            Log::Error("Can not load data table '{0}' from '{0}' with error message '{1}'.", event.AssetName, event.ErrorMessage);
    }));
    _subscriptions.push_back(events.Subscribe<LoadSoSuccessEventArgs>([this](const auto& event) {
        if (event.UserData == this) _loading.erase(event.SoAssetName);
    }));
    GameLuncherEntry::Scene->LoadScene(CombatGameCoreMgr::CombatLauncherSceneAssetPath, 0, this);
}

void ProcedurePreloadCombat::LoadAssets() {
    for (const std::string_view table : DataTableNameDefine::STATEMENT) {
        const std::string path = CombatAssetUtility::GetDataTableAsset(table);
        // Entered before the load is requested, so that even an immediate answer finds the path to
        // erase.
        _loading.insert(path);
        DataTableExtension::LoadDataTable(*GameLuncherEntry::DataTable, GameAssemblyTypeEnum::Combat, table, path, this);
    }
    _loading.insert(GuideSettingAsset());
    GameLuncherEntry::So->LoadSo<GameGuideSettings>(GuideSettingAsset(), this);
    // Set last: the set is also empty before loading has begun, and only this flag tells that case
    // from a finished load.
    isStartLoadAsset = true;
}

void ProcedurePreloadCombat::OnUpdate(float, float) {
    if (isStartLoadAsset && _loading.empty()) ChangeState<ProcedureMainCombat>();
}

void ProcedurePreloadCombat::OnLeave(bool) { _subscriptions.clear(); }

void ProcedureMainCombat::OnEnter() {
    AdvanceSplash(1);
    // The core reads the tables and the tutorial's settings, so it can start only after the
    // preload.
    CombatGameCoreMgr::Instance().Init();
    ChangeState<ProcedureInGameCombat>();
}

void ProcedureInGameCombat::OnEnter() {
    isChangeMode = false;
    _modeChanged = GameLuncherEntry::Event->Subscribe<ChangeGameModeEventArgs>([this](const auto&) { OnChangeGameMode(); });
}

void ProcedureInGameCombat::OnChangeGameMode() {
    // The event may also name the mode that is already running, and then nothing is unloaded.
    if (GameLuncherEntry::Instance->CurUsedGameContent() == GameContentTypeEnum::Combat) return;
    isChangeMode = true;
    // Saves while the part levels are still there; Clear, which runs in OnLeave, empties them and
    // saves nothing.
    CombatUserComponent::Instance().PickArchiveData();
    GameLuncherEntry::Scene->UnloadScene(CombatGameCoreMgr::CombatLauncherSceneAssetPath);
    // The same list that LoadAssets goes through, so a table added to it is loaded and unloaded
    // alike.
    for (const std::string_view table : DataTableNameDefine::STATEMENT) {
        DataTableExtension::UnloadDataTable(*GameLuncherEntry::DataTable, GameAssemblyTypeEnum::Combat, table);
    }
    GameLuncherEntry::So->UnloadSo(GuideSettingAsset());
}

void ProcedureInGameCombat::OnUpdate(float, float) {
    // The change waits for the next update, so it does not happen inside the event's handler,
    // whose subscription OnLeave drops.
    if (isChangeMode) ChangeState<ProcedurePreload>();
}

void ProcedureInGameCombat::OnLeave(bool isShutdown) {
    _modeChanged.Reset();
    // Only a switch of mode clears the core; a shutdown leaves it as it is.
    if (!isShutdown) CombatGameCoreMgr::Instance().Clear();
}

}  // namespace rt::Combat
