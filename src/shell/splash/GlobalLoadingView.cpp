/*
 * Times the splash with a delayed sequence, while the splash's own bar runs from 0 to 1 over the
 * same duration.
 */
#include "shell/splash/GlobalLoadingView.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "shell/splash/SplashView.h"

namespace rt {

void GlobalLoadingView::ShowLoading(bool show) {
    SplashView::Instance->SetActivateState(show);
    // Comes after activation, because enabling the splash empties its bar.
    if (show) Instance->Show(1);
}

void GlobalLoadingView::Show(float duration) {
    ClearDelay();
    delayTweener = Sequence(*this).AppendInterval(duration).OnComplete([] {
        ShowCompleteEvent.Emit();
        SplashView::Instance->SetActivateState(false);
    });
    SplashView::Instance->SetLoadProgressAnim(0, 1, duration);
}

}  // namespace rt
