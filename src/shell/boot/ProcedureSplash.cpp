/*
 * Brings up the splash after a short delay and then picks the next procedure by resource mode. The
 * routine and `OnUpdate` meet in `_animEnd`, which holds the choice back until the delay is over.
 */
#include "shell/boot/ProcedureSplash.h"

#include "engine/core/Log.h"
#include "framework/base/BaseComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/boot/ProcedureInitResources.h"
#include "shell/boot/ProcedurePreload.h"
#include "shell/splash/SplashView.h"

namespace rt {

namespace {

constexpr float SplashDelay = 0.1f;   // seconds
constexpr float BootProgress = 0.2f;  // the shell's share of the bar; the mode fills the rest
constexpr float BootProgressTime = 1;

}  // namespace

void ProcedureSplash::OnEnter() { GameLuncherEntry::Base->StartRoutine(ShowSplash()); }

Routine ProcedureSplash::ShowSplash() {
    co_await Wait(SplashDelay);
    _animEnd = true;
    SplashView::Instance->SetActivateState(true);
    // Fills the bar from 0 to 0.2 within one second. Nothing waits for it: the flag is already
    // set, so the next procedure may start while the bar is still moving.
    SplashView::Instance->SetLoadProgressAnim(0, BootProgress, BootProgressTime);
}

void ProcedureSplash::OnUpdate(float, float) {
    if (!_animEnd) return;
    if (GameLuncherEntry::Base->EditorResourceMode) {
        Log::Info("Editor resource mode detected.");
        ChangeState<ProcedurePreload>();
    } else if (GameLuncherEntry::Resource->Mode == ResourceMode::Package) {
        Log::Info("Package resource mode detected.");
        ChangeState<ProcedureInitResources>();
    }
}

}  // namespace rt
