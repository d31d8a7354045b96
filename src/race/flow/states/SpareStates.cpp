/*
 * Two states that note an awaited event in a flag and act on it in the next update. The first
 * waits for the player entity to appear, the second for the finish event.
 */
#include "race/flow/states/SpareStates.h"

#include <utility>

#include "race/flow/camera/CameraFollower.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/flow/entities/RaceDefaultEntityLogic.h"
#include "race/flow/entities/RaceEntityExtension.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {

void GameFsmStateLoadPlayer::OnEnter() {
    _playerShown = false;
    if (CameraFollower::Instance) CameraFollower::Instance->ChangeToRunningView();
    Listen<ShowEntitySuccessEventArgs>([this](const auto& event) {
        // Other entities raise the same event, so the type is checked before the race may start.
        if (dynamic_cast<PlayerEntity*>(event.Entity.Get())) _playerShown = true;
    });
    RaceEntityExtension::ShowPlayer(*GameLuncherEntry::Entity, std::make_shared<PlayerEntityData>(RaceEntityType::Player));
}

void GameFsmStateLoadPlayer::OnUpdate(float) {
    if (_playerShown) ChangeState(GameFsmState::GameFsmStatePlaying);
}

void GameFsmStateSuccess::OnEnter() {
    Listen(GameFsm::Event_Finish, [this] { _finish = true; });
    OpenForm(UIFormId::SuccessForm);
}

void GameFsmStateSuccess::OnUpdate(float) {
    if (!_finish) return;
    Owner().immediatelyRetryGame = false;
    ChangeState(GameFsmState::GameFsmStateUnloadLevel);
}

void GameFsmStateSuccess::OnLeave() {
    // The level advances only if the finish event came. The exchange also clears the flag for the
    // next visit, as OnEnter does not.
    if (std::exchange(_finish, false)) GameLuncherEntry::UserRacing->AddLevelId();
}

}  // namespace rt::VyRace
