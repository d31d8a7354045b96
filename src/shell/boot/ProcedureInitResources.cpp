/*
 * Starts the resource initialisation, shows the splash and moves on to the preload once the
 * callback has set a flag.
 */
#include "shell/boot/ProcedureInitResources.h"

#include "engine/core/Log.h"
#include "framework/resource/ResourceComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/boot/ProcedurePreload.h"
#include "shell/splash/SplashView.h"

namespace rt {

void ProcedureInitResources::OnEnter() {
    // Cleared before the request, so that a callback that comes at once is not overwritten.
    m_InitResourcesComplete = false;
    GameLuncherEntry::Resource->InitResources([this] {
        m_InitResourcesComplete = true;
        Log::Info("InitParams resources complete.");
    });
    SplashView::Instance->SetActivateState(true);
}

void ProcedureInitResources::OnUpdate(float, float) {
    if (m_InitResourcesComplete) ChangeState<ProcedurePreload>();
}

}  // namespace rt
