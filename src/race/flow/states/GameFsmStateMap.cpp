/*
 * Swaps the race view for the map in steps, each started by the event of the one before. The
 * loading view goes up first; once it is fully shown, OpenMap opens the form, requests the scene
 * and turns the race camera off. The loaded scene then turns the map camera on and takes the
 * loading view down. Leaving undoes all of this.
 */
#include "race/flow/states/GameFsmStateMap.h"

#include "engine/render/components/Camera.h"
#include "framework/resource/SceneComponent.h"
#include "framework/ui/UIEvents.h"
#include "race/flow/camera/CameraFollower.h"
#include "race/flow/data/RaceAssetUtility.h"
#include "race/flow/map/MapSceneManager.h"
#include "race/ui/common/MapForm.h"
#include "shell/GameLuncherEntry.h"
#include "shell/splash/GlobalLoadingView.h"

namespace rt::VyRace {
namespace {

std::string MapScene() { return RaceAssetUtility::GetSceneAsset("MapScene"); }

// Serves both camera rigs, and does nothing while a rig or its camera does not exist.
template <class TRig>
void SwitchCamera(const Handle<TRig>& rig, bool on) {
    if (rig && rig->MainCamera) rig->MainCamera->SetEnabled(on);
}

}  // namespace

void GameFsmStateMap::OnEnter() {
    _wantsBack = false;
    _mapFormId.reset();
    _mapForm = {};
    Listen<OpenUIFormSuccessEventArgs>([this](const OpenUIFormSuccessEventArgs& event) {
        if (!event.As<MapForm>()) return;
        _mapForm = event.As<MapForm>();
        Keep(_mapForm->BackEvent.Subscribe([this] { _wantsBack = true; }));
    });
    Listen<LoadSceneSuccessEventArgs>([this](const auto& event) {
        // OpenMap passes this state as the user data of its request, so scenes loaded for others
        // are ignored here.
        if (event.UserData != this) return;
        SwitchCamera(MapSceneManager::Instance, true);
        GlobalLoadingView::ShowLoading(false);
    });
    // Subscribed before the view is asked to show, so its completion cannot be missed.
    Keep(GlobalLoadingView::ShowCompleteEvent.Subscribe([this] { OpenMap(); }));
    GlobalLoadingView::ShowLoading(true);
}

void GameFsmStateMap::OpenMap() {
    _mapFormId = OpenForm(UIFormId::MapForm);
    GameLuncherEntry::Scene->LoadScene(MapScene(), 0, this);
    SwitchCamera(CameraFollower::Instance, false);
}

void GameFsmStateMap::OnUpdate(float) {
    // The back button only sets a flag; the change of state happens here, in the update.
    if (_wantsBack) return ChangeState(GameFsmState::GameFsmStateBuild);
    if (_mapForm && MapSceneManager::Instance) _mapForm->SetMaskAlpha(MapSceneManager::Instance->DistanceRatioToMax());
}

void GameFsmStateMap::OnLeave() {
    CloseForm(_mapFormId);
    SwitchCamera(CameraFollower::Instance, true);
    SwitchCamera(MapSceneManager::Instance, false);
    GameLuncherEntry::Scene->UnloadScene(MapScene());
}

}  // namespace rt::VyRace
