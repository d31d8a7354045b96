#include "shell/boot/ProcedureInitResources.h"

#include "engine/core/Log.h"
#include "framework/resource/ResourceComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/boot/ProcedurePreload.h"
#include "shell/splash/SplashView.h"

namespace rt {

void ProcedureInitResources::OnEnter() {
    _initResourcesComplete = false;
    GameLuncherEntry::Resource->InitResources([this] {
        _initResourcesComplete = true;
        Log::Info("InitParams resources complete.");
    });
    SplashView::Instance->SetActivateState(true);
}

void ProcedureInitResources::OnUpdate(float, float) {
    if (_initResourcesComplete) ChangeState<ProcedurePreload>();
}

}  // namespace rt
