#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace rt {

/// Keeps the splash up for a set time, filling its bar meanwhile.
class GlobalLoadingView final : public Component {
public:
    static inline Handle<GlobalLoadingView> Instance;
    /// Raised when a period has run out, just before the splash hides.
    static inline Signal<> ShowCompleteEvent;

    /// Shows the splash for a second, or hides it.
    static void ShowLoading(bool show);
    /// Starts a period, in place of the one that is running.
    void Show(float duration);
    /// Ends the period without its event.
    void ClearDelay() { delayTweener.Kill(); }

private:
    void OnCreate() override { Instance = this; }
    void OnDisable() override { ClearDelay(); }

    Tween delayTweener;
};

}  // namespace rt
