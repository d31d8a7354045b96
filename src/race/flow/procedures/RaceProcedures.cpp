/*
 * Takes the race mode from loading to teardown in three procedures. The first loads the launcher
 * scene and then the tables and assets, ticking each path off a set as its success event comes in.
 * The second starts the managers and waits for a level or the build screen before it hides the
 * splash. The third stays until the mode changes, then unloads what the first one loaded and hands
 * over to ProcedurePreload. State changes are made in OnUpdate, while event handlers only record
 * progress or tear down.
 */
#include "race/flow/procedures/RaceProcedures.h"

#include <type_traits>

#include "engine/core/Log.h"
#include "framework/base/ObjectPoolComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/resource/SceneComponent.h"
#include "framework/ui/UIEvents.h"
#include "race/builder/placing/BlockPlacer.h"
#include "race/flow/GameProgressMgr.h"
#include "race/flow/LevelSceneManager.h"
#include "race/flow/data/RaceAssetUtility.h"
#include "race/flow/data/assets/CarportConfigSo.h"
#include "race/flow/data/assets/GameSetting.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/flow/data/tables/RaceRows.h"
#include "race/ui/build/BuildForm.h"
#include "race/ui/guide/GameGuideCtrl.h"
#include "race/ui/inventory/UIBuilderSystem.h"
#include "shell/GameLuncherEntry.h"
#include "shell/assets/SoComponent.h"
#include "shell/boot/ProcedurePreload.h"
#include "shell/splash/SplashView.h"
#include "shell/tables/DataTableExtension.h"

namespace rt::VyRace {
namespace {

/// Calls `visit` with the class and the path of each of the race's configuration assets, in load order.
void ForEachSo(const auto& visit) {
    // Loading and unloading both walk this list, so an asset added here is also released when the
    // mode is left.
    visit(std::type_identity<GameSettingSo>(), RaceAssetUtility::GetSoAsset("GameSetting"));
    visit(std::type_identity<Terrain2BlockSo>(), RaceAssetUtility::GetSoAsset("Terrain2BlockMap"));
    visit(std::type_identity<CarportConfigSo>(), RaceAssetUtility::GetSoAsset("CarportConfigSo"));
}

// How full the splash's bar gets at each stage, and the seconds that it takes.
constexpr float PreloadFill = 0.6f;
constexpr float LevelFill = 0.9f;
constexpr float SlowFillSeconds = 1;
constexpr float QuickFillSeconds = 0.2f;

// Starts from the bar's present value, so a new stage takes over without a jump. The splash must
// exist.
void FillSplash(float fill, float seconds, std::function<void()> then = {}) {
    SplashView& splash = *SplashView::Instance;
    splash.SetLoadProgressAnim(splash.GetCurLoadProgressValue(), fill, seconds, std::move(then));
}

bool IsRaceMode() { return GameLuncherEntry::CurGameContent() == GameContentTypeEnum::Race; }

std::string LauncherScene() { return std::string(GameProgressMgr::RaceLauncherSceneAssetPath); }

}  // namespace

void ProcedurePreloadRace::OnEnter() {
    isStartLoadAsset = false;
    _awaited.clear();
    FillSplash(PreloadFill, SlowFillSeconds);

    EventComponent& events = *GameLuncherEntry::Event;
    // Subscriptions come before the scene is requested, so its success event can't be missed. The
    // procedure passes itself as user data, and the handlers ignore loads that others asked for.
    _subscriptions.push_back(events.Subscribe<LoadSceneSuccessEventArgs>([this](const auto& event) {
        if (event.UserData == this) LoadAssets();
    }));
    _subscriptions.push_back(events.Subscribe<LoadDataTableSuccessEventArgs>([this](const auto& event) {
        // Erasing doubles as a test: a path that isn't awaited, or was already ticked off, logs
        // nothing.
        if (event.UserData == this && _awaited.erase(event.AssetName)) Log::Info("Load data table '{0}' OK.", event.AssetName);
    }));
    _subscriptions.push_back(events.Subscribe<LoadDataTableFailureEventArgs>([this](const auto& event) {
        if (event.UserData == this)
            Log::Error("Can not load data table '{0}' from '{1}' with error message '{2}'.", event.AssetName, event.AssetName,
                       event.ErrorMessage);
    }));
    _subscriptions.push_back(events.Subscribe<LoadSoSuccessEventArgs>([this](const auto& event) {
        if (event.UserData == this && _awaited.erase(event.SoAssetName)) Log::Info("Load So '{0}' OK.", event.SoAssetName);
    }));
    GameLuncherEntry::Scene->LoadScene(LauncherScene(), 0, this);
}

void ProcedurePreloadRace::LoadAssets() {
    for (const std::string_view name : DataTableNameDefine::STATEMENT) {
        // The path goes into the set before the load is requested, so even a load that finished at
        // once would find it there. References to set elements stay valid through later inserts.
        const std::string& path = *_awaited.insert(RaceAssetUtility::GetDataTableAsset(name, false)).first;
        DataTableExtension::LoadDataTable(*GameLuncherEntry::DataTable, GameAssemblyTypeEnum::Race, name, path, this);
    }
    ForEachSo([this]<class T>(std::type_identity<T>, const std::string& path) {
        _awaited.insert(path);
        GameLuncherEntry::So->LoadSo<T>(path, this);
    });
    // Set last, because an empty set means "all loaded" only once the requests are in. Before the
    // scene arrives the set is empty too, and OnUpdate would move on too early.
    isStartLoadAsset = true;
}

void ProcedurePreloadRace::OnUpdate(float, float) {
    if (isStartLoadAsset && _awaited.empty()) ChangeState<ProcedureMainRace>();
}

void ProcedurePreloadRace::OnLeave(bool) { _subscriptions.clear(); }

void ProcedureMainRace::OnEnter() {
    isLoadSceneCompleted = false;
    FillSplash(1, SlowFillSeconds);
    // Both listeners must be in place before the managers start below, since that start may bring
    // up the level or the build screen. Each drops its own subscription when it fires, so later
    // levels and forms don't touch the splash again.
    _levelLoaded = LevelSceneManager::Instance().OnLevelSceneLoadEvent.Subscribe([this](const std::string&, const std::any&) {
        _levelLoaded.Reset();
        FinishProgress(LevelFill);
    });
    _formOpened = GameLuncherEntry::Event->Subscribe<OpenUIFormSuccessEventArgs>([this](const OpenUIFormSuccessEventArgs& event) {
        if (!event.As<BuildForm>()) return;
        _formOpened.Reset();
        FinishProgress(1);
    });

    GameLuncherEntry::UserRacing->Init();
    UIBuilderSystem::Instance().AddDefaultFreeBlockToSetting();
    GameProgressMgr::Instance().Init();
    GameGuideCtrl::Instance().InitGameGuide();
    UIBuilderSystem::Instance().Init();
}

// The flag is set by the animation's callback, so the splash stays up until the bar has reached
// the given fill. Either event is enough to get there.
void ProcedureMainRace::FinishProgress(float fill) {
    FillSplash(fill, QuickFillSeconds, [this] { isLoadSceneCompleted = true; });
}

void ProcedureMainRace::OnUpdate(float, float) {
    // The build screen, with its mode button, is there a moment before the bar is full.
    if (!IsRaceMode()) return ChangeState<ProcedureInGameRace>();
    if (!isLoadSceneCompleted) return;
    // The splash goes before the change of state, as nothing in the next procedure hides it.
    SplashView::Instance->SetActivateState(false);
    ChangeState<ProcedureInGameRace>();
}

void ProcedureInGameRace::OnEnter() {
    isChangeMode = false;
    _modeChanged = GameLuncherEntry::Event->Subscribe<ChangeGameModeEventArgs>([this](const auto&) { LeaveIfModeChanged(); });
    // The mode may have changed before this subscription existed: the previous procedure comes
    // here at once when it finds the race mode gone. No event would follow for that change, so the
    // check is made by hand.
    LeaveIfModeChanged();
}

void ProcedureInGameRace::LeaveIfModeChanged() {
    // In race mode the test stops before the exchange and the flag stays false. Otherwise the
    // exchange sets the flag and returns its old value, so the teardown below runs once per entry
    // even if more mode events arrive.
    if (IsRaceMode() || std::exchange(isChangeMode, true)) return;
    // The flow is shut down first, ahead of the entities, scenes and tables it was started with.
    GameProgressMgr::Instance().Shutdown();
    BlockPlacer::Instance().ClearBuildGridData();
    GameLuncherEntry::Entity->HideAllLoadedEntities();
    GameLuncherEntry::Entity->HideAllLoadingEntities();
    GameLuncherEntry::ObjectPool->ReleaseAllUnused();

    LevelSceneManager::Instance().UnloadCurLevel();
    GameLuncherEntry::Scene->UnloadScene(LauncherScene());
    for (const std::string_view name : DataTableNameDefine::STATEMENT) {
        DataTableExtension::UnloadDataTable(*GameLuncherEntry::DataTable, GameAssemblyTypeEnum::Race, name);
    }
    ForEachSo([](auto, const std::string& path) { GameLuncherEntry::So->UnloadSo(path); });
}

void ProcedureInGameRace::OnUpdate(float, float) {
    if (isChangeMode) ChangeState<ProcedurePreload>();
}

void ProcedureInGameRace::OnLeave(bool) { _modeChanged.Reset(); }

}  // namespace rt::VyRace
