/*
 * Brings a level in and clears it away again. Loading asks for the scene on entry and waits for a
 * flag that the scene's load event sets; unloading does its work on entry and then lets a short
 * time pass before the home state. The level's name, kept in the machine's data, links the two:
 * the unload state derives from it the same scene asset that was loaded.
 */
#include "race/flow/states/LevelStates.h"

#include "framework/base/ObjectPoolComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/ui/UIComponent.h"
#include "race/builder/placing/BlockPlacer.h"
#include "race/flow/LevelSceneManager.h"
#include "race/flow/camera/CameraFollower.h"
#include "race/flow/data/RaceAssetUtility.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/flow/data/tables/DataTableExtensionRace.h"
#include "race/flow/level/course/LevelReader.h"
#include "shell/GameLuncherEntry.h"
#include "shell/splash/SplashView.h"

namespace rt::VyRace {
namespace {

constexpr float UnloadSeconds = 0.1f;

}  // namespace

void GameFsmStateLoadLevel::OnEnter() {
    if (CameraFollower::Instance) CameraFollower::Instance->CloseRearviewCamera();
    _levelLoaded = false;
    LevelSceneManager& levels = LevelSceneManager::Instance();
    // Subscribed before Load is called, so the event cannot come too early.
    Keep(levels.OnLevelSceneLoadEvent.Subscribe([this](const std::string&, const std::any&) { OnLevelLoaded(); }));

    const int levelId = GameLuncherEntry::UserRacing->GetCurLogicLevelId();
    const std::string levelName = DataTableExtensionRace::GetLevelAssetNameById(*GameLuncherEntry::DataTable, levelId);
    levels.Load(RaceAssetUtility::GetLevelSceneAsset(levelName));
    // The state changes in OnUpdate at the earliest, so both values are stored before the build
    // state is entered.
    Machine().SetData(GameFsm::Data_CurLevelId, levelId);
    Machine().SetData(GameFsm::Data_CurLevelName, levelName);
}

void GameFsmStateLoadLevel::OnLevelLoaded() {
    // When other content is in use the event is dropped, and the flag stays false.
    if (GameLuncherEntry::Instance->CurUsedGameContent() != GameContentTypeEnum::Race) return;
    // The level is read before the flag is set, so the build state starts with its data in place.
    LevelReader::Instance().Read();
    _levelLoaded = true;
    if (CameraFollower::Instance) CameraFollower::Instance->ChangeSkyBoxPlaneMat();
}

void GameFsmStateLoadLevel::OnUpdate(float) {
    if (_levelLoaded) ChangeState(GameFsmState::GameFsmStateBuild);
}

void GameFsmStateUnloadLevel::OnEnter() {
    delayChangeInterval = UnloadSeconds;
    Owner().ClearRacers();
    BlockPlacer::Instance().ClearBuildGridData();
    if (SplashView::Instance) SplashView::Instance->SetActivateState(true);
    GameLuncherEntry::Entity->HideAllLoadedEntities();
    GameLuncherEntry::Entity->HideAllLoadingEntities();
    GameLuncherEntry::UI->CloseAllLoadedUIForms();
    GameLuncherEntry::UI->CloseAllLoadingUIForms();
    // Comes after the entities are hidden and the forms closed, as objects still in use would not
    // count as unused.
    GameLuncherEntry::ObjectPool->ReleaseAllUnused();
    // Both endings of a race pass through here, so the save takes in the gold, the next level or
    // the reset winning streak they left in the record.
    GameLuncherEntry::UserRacing->Save(true);
    if (const auto* levelName = Machine().GetData<std::string>(GameFsm::Data_CurLevelName)) {
        LevelSceneManager::Instance().Unload(RaceAssetUtility::GetLevelSceneAsset(*levelName));
    }
}

void GameFsmStateUnloadLevel::OnUpdate(float dt) {
    delayChangeInterval -= dt;
    // Must fall below zero: with updates of 0.016 seconds, 0.1 is down to 0.004 after six of them,
    // and the seventh changes the state.
    if (delayChangeInterval < 0) ChangeState(GameFsmState::GameFsmStateHome);
}

}  // namespace rt::VyRace
