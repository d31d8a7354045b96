/*
 * The state in which the player builds a car. Entry sets up the grid, fills it with a layout
 * chosen by level and opens the build form. The form's start event checks the car, and a valid one
 * sets a flag that the next update turns into the change to matching. Switching carports clears
 * the grid and lays out the other car in place, without leaving the state.
 */
#include "race/flow/states/GameFsmStateBuild.h"

#include "engine/core/Log.h"
#include "framework/data/DataNodeComponent.h"
#include "framework/ui/UIComponent.h"
#include "race/builder/grid/SlotGrid.h"
#include "race/builder/grid/SlotGridCreator.h"
#include "race/builder/placing/BlockInstancer.h"
#include "race/builder/placing/BlockPlacer.h"
#include "race/flow/AnalyticsLog.h"
#include "race/flow/camera/CameraFollower.h"
#include "race/flow/data/assets/CarportConfigSo.h"
#include "race/flow/data/assets/GameSetting.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/ui/build/BuildForm.h"
#include "race/ui/detail/BlockDetailForm.h"
#include "race/ui/guide/GameGuideCtrl.h"
#include "race/ui/guide/GameGuideDefine.h"
#include "shell/GameLuncherEntry.h"
#include "shell/sound/UniversalSoundExtension.h"
#include "shell/splash/SplashView.h"

namespace rt::VyRace {
namespace {

constexpr int BuildMusic = 1;
constexpr int FirstLevelWithSavedLayout = 4;
/// Saves may still name two bodies that are no longer in the catalogue.
constexpr std::array RetiredBodyIds{1011, 1012};
constexpr int StarterBodyId = 1001;

void PlaceBlock(const std::shared_ptr<BlockSo>& config, Vector3Int cell) {
    if (!config) return;
    // A part the player has none of is skipped with a warning, and the rest of the layout is still
    // placed.
    if (GameLuncherEntry::UserRacing->GetBlocksWithType(config->Id).empty()) return Log::Warning("零件数量不足{0}", config->Id);
    BlockInstancer::Instance().ShowBlockInstancePlaceForBuild(config, SlotGrid::Instance().GetGridPositionByGridIndex(cell));
}

void PlaceLayout(const std::vector<DefaultBlockBuild>& layout) {
    for (const DefaultBlockBuild& entry : layout) PlaceBlock(entry.Block, entry.Index);
}

void AssemblyFromDefault(int uiLevel) {
    const GameSettingSo& setting = GameSetting::Instance().Setting();
    switch (uiLevel) {
        case 1: return PlaceLayout(setting.DefaultLv1BlocksInGrid);
        case 2: return PlaceLayout(setting.DefaultLv2BlocksInGrid);
        case 3: return PlaceLayout(setting.DefaultLv3BlocksInGrid);
        // Level 4 and up take the saved layout instead, so through AssemblyCar this case is
        // reached only by ids below 1.
        default: return PlaceLayout(setting.DefaultBlocksInGrid);
    }
}

void AssemblyFromDefaultCarport() {
    RaceUserComponent& user = *GameLuncherEntry::UserRacing;
    const auto carports = user.CarportConfig();
    const int index = user.Data().CurCarportIndex;
    // An index past the end of the list places nothing and leaves the grid empty.
    if (carports && index < std::ssize(carports->ConditionList)) PlaceLayout(carports->ConditionList[index].DefaultBlocksInGrid);
}

void AssemblyFromSetting() {
    const auto& saved = GameLuncherEntry::UserRacing->ActivatedAssemblySettings();
    if (saved.empty()) return AssemblyFromDefaultCarport();
    for (const BlackAssemblySetting& entry : saved) {
        // A saved 1012 is placed as 1001, while an id not on the retired list is used as it is.
        // The save itself isn't rewritten here.
        const int blockId = std::ranges::count(RetiredBodyIds, entry.BlockId) > 0 ? StarterBodyId : entry.BlockId;
        // Saves hold only y and z, so a restored car lies in the plane x = 0.
        PlaceBlock(GameSetting::Instance().GetBlockSoById(blockId), {0, entry.IndexY, entry.IndexZ});
    }
}

void AssemblyCar(int uiLevel) { uiLevel < FirstLevelWithSavedLayout ? AssemblyFromDefault(uiLevel) : AssemblyFromSetting(); }

}  // namespace

void GameFsmStateBuild::OnEnter() {
    GameLuncherEntry::DataNode->SetData(GuideDataNodeDefine::DN_BuildFormClickStartBtn, false);
    nowShowUILevel = GameLuncherEntry::UserRacing->GetUILevelId();
    Owner().SetGameCompetitionState(GameCompetitionStateEnum::WaitStart);
    // Listening starts before the form is opened below, because its success event is what connects
    // the start button and starts the guide.
    Listen<OpenUIFormSuccessEventArgs>([this](const auto& event) { OpenUIFormSuccessEvent(event); });
    Listen<BuildFormSwitchCarportEventArgs>([this](const auto& event) { OnSwitchCarport(event); });

    if (CameraFollower* camera = CameraFollower::Instance.Get()) {
        // Target takes the address of the root position, not a copy, so that value must outlive
        // the camera's use of it.
        camera->Target = &BlockPlacer::Instance().RootPosition();
        camera->ChangeToHomeView();
    }
    // The grid has to be ready before the car is laid out, since PlaceBlock asks it where each
    // cell lies.
    SlotGridCreator::Instance().Init();
    AssemblyCar(nowShowUILevel);
    _buildFormId = OpenForm(UIFormId::BuildForm);
    if (_buildFormId) Machine().SetData(GameFsm::Data_BuildFormId, *_buildFormId);

    UniversalSoundExtension::PlayMusic(*GameLuncherEntry::Sound, BuildMusic);
    AnalyticsLog::game_start();
    if (SplashView::Instance) SplashView::Instance->SetActivateState(false);
}

void GameFsmStateBuild::OnUpdate(float) {
    // An immediate retry passes through on the first update, after OnEnter has already laid out
    // the car.
    if (_readyToStart || Owner().immediatelyRetryGame) ChangeState(GameFsmState::GameFsmStateMatchPlayer);
}

void GameFsmStateBuild::OnLeave() {
    CloseForm(_buildFormId);
    // Without this reset, the next entry would go straight on to matching.
    _readyToStart = false;
}

void GameFsmStateBuild::OpenUIFormSuccessEvent(const OpenUIFormSuccessEventArgs& event) {
    if (auto* form = event.As<BuildForm>()) {
        // Kept with the state's other subscriptions, so the form can't call back after the exit.
        Keep(form->StartEvent.Subscribe([this] { OnStartEvent(); }));
        StartGuideOfLevel();
    } else if (const auto* detail = event.As<BlockDetailForm>()) {
        const bool showsWheel = detail->ShowBlockConfig() && detail->ShowBlockConfig()->Type == BlockType::Wheel;
        if (showsWheel) GameGuideCtrl::Instance().StartGuideGroup(GameGuideGroupTypeEnum::GuideRemake);
    }
}

void GameFsmStateBuild::StartGuideOfLevel() const {
    GameGuideCtrl& guide = GameGuideCtrl::Instance();
    const GameGuideSettings& setting = guide.Setting();
    // The order matters when two settings name the same level: the first match starts and the rest
    // are passed over. A level that matches none starts no guide.
    const std::pair<int, GameGuideGroupTypeEnum> groupsByLevel[] = {
        {setting.BuildWheelLevel, GameGuideGroupTypeEnum::GuideBuildWheel},
        {setting.BuildAccLevel, GameGuideGroupTypeEnum::GuideBuildAcc},
        {setting.KnowTerrainTagLevel, GameGuideGroupTypeEnum::GuideKnowTerrainTag},
        {setting.GuideBuildWholeCarLevel, GameGuideGroupTypeEnum::GuideBuileWholeCar},
        {setting.GuideChangeModeLevel, GameGuideGroupTypeEnum::GuideChangeGameMode},
    };
    for (const auto& [level, group] : groupsByLevel) {
        if (level == nowShowUILevel) return guide.StartGuideGroup(group);
    }
}

void GameFsmStateBuild::OnStartEvent() {
    // Records the click itself, so it is set even when the car turns out to be invalid. OnEnter
    // puts it back to false.
    GameLuncherEntry::DataNode->SetData(GuideDataNodeDefine::DN_BuildFormClickStartBtn, true);
    std::vector<BlockDataForCar> blocks;
    // Only the error code matters here; the collected blocks are dropped when the function
    // returns.
    const BuildCarErrorCode error = BlockPlacer::Instance().GetBlocksForCar(blocks);
    if (error == BuildCarErrorCode::None) {
        // OnUpdate makes the change, so the form isn't closed in the middle of its own start
        // event.
        _readyToStart = true;
    } else if (auto* form = dynamic_cast<BuildForm*>(GameLuncherEntry::UI->GetUIForm(_buildFormId.value_or(0)))) {
        // If the form is gone or is of another type, the cast gives null and no tip is shown.
        form->ShowTipDialogBuildError(error);
    }
}

void GameFsmStateBuild::OnSwitchCarport(const BuildFormSwitchCarportEventArgs& event) {
    RaceUserComponent& user = *GameLuncherEntry::UserRacing;
    // Choosing the carport already in use keeps the blocks on the grid as they are.
    if (event.toCarportIndex == user.Data().CurCarportIndex) return;
    BlockPlacer::Instance().ClearBuildGridData();
    // The index must change before the layout is read, as a carport without a save falls back to
    // the default at CurCarportIndex.
    user.UpdateCarportIndex(event.toCarportIndex);
    AssemblyFromSetting();
}

}  // namespace rt::VyRace
