/*
 * Plugs the race into the shell. RegisterRace hands component and asset types to the Registry, the
 * procedures to ProcedureComponent and one RaceMode object to GameMode, under
 * GameContentTypeEnum::Race. From then on the mode answers through the GameMode interface and
 * works on the RaceUserComponent that Attach stores in GameLuncherEntry::UserRacing. Until that
 * pointer is set, Level answers 1 and SaveRecord does nothing.
 */
#include "race/Race.h"

#include "engine/scene/data/Registry.h"
#include "race/builder/RegisterBuilder.h"
#include "race/builder/car/CarComponents.h"
#include "race/flow/camera/CameraFollower.h"
#include "race/flow/camera/LowFramerateCameraPost.h"
#include "race/flow/data/RegisterRaceData.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/flow/level/RegisterLevelItems.h"
#include "race/flow/map/MapIsland.h"
#include "race/flow/map/MapSceneManager.h"
#include "race/flow/procedures/RaceProcedures.h"
#include "race/ui/build/RegisterBuildScreens.h"
#include "race/ui/guide/GameGuideCtrl.h"
#include "race/ui/hud/RegisterRaceScreens.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {
namespace {

class RaceMode final : public GameMode {
    // The coin pickup adds its gold through this pointer, so it has to be set before a car can
    // drive.
    void Attach() override { GameLuncherEntry::UserRacing = FrameworkComponent::Find<RaceUserComponent>(); }
    std::type_index PreloadProcedure() const override { return typeid(ProcedurePreloadRace); }
    int Level() const override { return GameLuncherEntry::UserRacing ? GameLuncherEntry::UserRacing->GetUILevelId() : 1; }
    void SaveRecord() override {
        if (GameLuncherEntry::UserRacing) GameLuncherEntry::UserRacing->Save(true);
    }
    void FinishCurGuide() override { GameGuideCtrl::Instance().FinishCurGuide(); }
};

}  // namespace

void RegisterRace() {
    RegisterRaceData();
    RegisterBuilder();
    RegisterCarComponents();
    RegisterLevelItems();
    RegisterBuildScreens();
    RegisterRaceScreens();
    Registry::Add<CameraFollower, CameraSetting, CameraSettingSo, CameraViewPortSettingSo, LowFramerateCameraPost>();
    Registry::Add<MapSceneManager, MapSceneLocate, MapSceneNowLevelLocate, MapIsland, MapIslandLevel>();
    ProcedureComponent::Register<ProcedurePreloadRace>();
    ProcedureComponent::Register<ProcedureMainRace>();
    ProcedureComponent::Register<ProcedureInGameRace>();
    // GameMode takes ownership of the object here.
    GameMode::Register(GameContentTypeEnum::Race, std::make_unique<RaceMode>());
}

}  // namespace rt::VyRace
