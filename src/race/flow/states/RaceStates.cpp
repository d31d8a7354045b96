/*
 * Leads a race from the match screen over the assembly of the cars to its end. Events mostly set
 * flags that the next update turns into a change of state, while the playing state reacts to
 * failing and completing directly in its listeners. The player's car is made from the blocks on
 * the board, and a board that yields no car sends the flow back to building. A lost race ends in
 * the unload state without moving the record to another level.
 */
#include "race/flow/states/RaceStates.h"

#include "engine/core/Log.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "race/builder/car/PlayerCarBuilderEntity.h"
#include "race/builder/placing/BlockPlacer.h"
#include "race/flow/AnalyticsLog.h"
#include "race/flow/camera/CameraFollower.h"
#include "race/flow/data/assets/GameSetting.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/flow/entities/RaceEntityExtension.h"
#include "race/flow/level/course/AICreator.h"
#include "race/flow/level/course/LevelReader.h"
#include "race/ui/match/MatchPlayerForm.h"
#include "shell/GameLuncherEntry.h"
#include "shell/sound/UniversalSoundExtension.h"
#include "shell/splash/SplashView.h"
#include "shell/ui/FormBase.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt::VyRace {
namespace {

constexpr int RaceMusic = 2;
constexpr int IgnitionSound = 10000;
// The same sound id that the complete-level state plays for a finish in second place.
constexpr int FailSound = 6;
constexpr float EngineFadeSeconds = 0.5f;

}  // namespace

void GameFsmStateMatchPlayer::OnEnter() {
    AnalyticsLog::game_continue();
    // Without an opponent the match counts as completed at once, and the next update moves on
    // without a form being opened.
    isCompletedMatch = !LevelReader::Instance().AICreator;
    if (isCompletedMatch) return;
    Listen<OpenUIFormSuccessEventArgs>([this](const OpenUIFormSuccessEventArgs& event) {
        auto* form = event.As<MatchPlayerForm>();
        // Another form of this type is ignored: the serial id must be the one OpenForm returned.
        if (form && form->SerialId() == _matchPlayerFormId) Keep(form->OnMatchAnimFinished.Subscribe([this] { isCompletedMatch = true; }));
    });
    _matchPlayerFormId = OpenForm(UIFormId::MatchPlayerForm);
}

void GameFsmStateMatchPlayer::OnUpdate(float) {
    if (!isCompletedMatch) return;
    // The build form stays open during the match screen and is closed only now, by the id kept in
    // the machine's data.
    if (const int* buildFormId = Machine().GetData<int>(GameFsm::Data_BuildFormId)) CloseForm(*buildFormId);
    ChangeState(GameFsmState::GameFsmStateReadyToStart);
}

void GameFsmStateReadyToStart::OnEnter() {
    Owner().IsUseCarAccelerator = false;
    if (SplashView::Instance) SplashView::Instance->SetActivateState(false);
    _userStart = false;
    Listen(GameFsm::Event_Start, [this] { _userStart = true; });
    // The board still takes a finger on the way here, which may have lifted the body off it: then the car goes back to be built.
    _carLost = !LoadGameCars();
    if (_carLost) return;
    UniversalSoundExtension::PlayMusic(*GameLuncherEntry::Sound, RaceMusic);
    UniversalSoundExtension::PlaySound(*GameLuncherEntry::Sound, IgnitionSound);
    AnalyticsLog::IsClickFinishGameBtn = false;
}

// The car data is made before anything is shown, so a false result leaves the camera untouched and
// no car on the track. The opponent follows only once the player's car is certain.
bool GameFsmStateReadyToStart::LoadGameCars() {
    std::vector<BlockDataForCar> blocks;
    BlockPlacer::Instance().GetBlocksForCar(blocks);
    const auto car = CarBuilderEntityData::From(std::move(blocks));
    if (!car) return false;
    if (CameraFollower::Instance) CameraFollower::Instance->ChangeToGameStartView(car->Position);
    RaceEntityExtension::ShowCar<PlayerCarBuilderEntity>(*GameLuncherEntry::Entity, car);
    if (const auto& opponent = LevelReader::Instance().AICreator) opponent->ShowAi();
    return true;
}

void GameFsmStateReadyToStart::OnUpdate(float) {
    if (_carLost) return ChangeState(GameFsmState::GameFsmStateBuild);
    const auto& player = Owner().PlayerDataInGame;
    // The start event may come before the car is assembled; the flag remembers it until the entity
    // exists and reports its build complete. The pointers are tested in order, since the player's
    // data and entity may not be there yet.
    if (_userStart && player && player->Entity && player->Entity->BuildComplete()) ChangeState(GameFsmState::GameFsmStatePlaying);
}

void GameFsmStatePlaying::OnEnter() {
    Listen(GameFsm::Event_Fail, [this] { ChangeState(GameFsmState::GameFsmStateFail); });
    Listen(GameFsm::Event_Complete, [this] { ChangeState(GameFsmState::GameFsmStateCompleteLevel); });
    gameFormUISerialId = OpenForm(UIFormId::GameForm);
    RaceEntityExtension::ShowCrown(*GameLuncherEntry::Entity, std::make_shared<RaceDefaultEntityData>(RaceEntityType::Crown));
}

// Mirror and rank are worked out anew in each update, so neither depends on an event when the
// racers change places.
void GameFsmStatePlaying::OnUpdate(float) {
    UpdateMirror();
    Owner().UpdatePlayerRank();
}

void GameFsmStatePlaying::UpdateMirror() const {
    CameraFollower* camera = CameraFollower::Instance.Get();
    if (!camera) return;
    const auto [nearest, farthest] = GameSetting::Instance().Setting().ShowRearviewMirrorDistance;
    const float lead = Owner().GetDistanceCarToPlayer();
    // Both ends are exclusive: with a range of 2 to 10, a lead of 5 opens the mirror, while 2, 10
    // or a negative lead closes it.
    const bool opponentIsCloseBehind = nearest < lead && lead < farthest;
    opponentIsCloseBehind ? camera->OpenRearviewCamera() : camera->CloseRearviewCamera();
}

// Runs for a finish as well as for a failure, so both following states start without mirror, pause
// form or race form.
void GameFsmStatePlaying::OnLeave() {
    LevelReader::Instance().CheckSafePoint(false);
    if (CameraFollower::Instance) CameraFollower::Instance->CloseRearviewCamera();
    // This state did not open the pause form and holds no id for it, so the form is looked up and
    // closed only if found.
    if (const FormBase* pause = UniversalUIExtension::GetUIForm(*GameLuncherEntry::UI, UIFormId::GamePauseForm))
        CloseForm(pause->SerialId());
    CloseForm(gameFormUISerialId);
    AnalyticsLog::item_get_add_glod_Road(0, true);
}

void GameFsmStateFail::OnEnter() {
    SoundComponent& sound = *GameLuncherEntry::Sound;
    // The camera lets go of the car before the fail form opens.
    if (CameraFollower::Instance) CameraFollower::Instance->Target = {};
    Owner().SetGameCompetitionState(GameCompetitionStateEnum::Finish);
    // The complete-level state counts this streak up; one lost race sets it back to zero.
    GameLuncherEntry::UserRacing->Data().SuccessiveWinCount = 0;
    UniversalSoundExtension::CloseCarEngine(sound, EngineFadeSeconds);
    UniversalSoundExtension::StopMusic(sound);
    const std::optional<int> failSoundSerialId = UniversalSoundExtension::PlaySound(sound, FailSound);
    // The sound's id is captured by value, because the local variable is gone when the event
    // arrives. It is empty if no sound was started, and then nothing is paused.
    Listen(GameFsm::Event_Finish, [this, failSoundSerialId] {
        if (failSoundSerialId) GameLuncherEntry::Sound->PauseSound(*failSoundSerialId);
        ChangeState(GameFsmState::GameFsmStateUnloadLevel);
    });
    OpenForm(UIFormId::FailForm);
}

}  // namespace rt::VyRace
