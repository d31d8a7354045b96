/*
 * Shows a message for two seconds by driving a canvas group's alpha from a clock that Show
 * restarts.
 */
#include "sdk/panels/Toast.h"

#include <algorithm>
#include <limits>

#include "engine/core/runtime/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/text/Text.h"

namespace rt {

void Toast::OnCreate() {
    _canvasGroup = Get<CanvasGroup>();
    _text = FindInChildren<Text>();
}

void Toast::Show(const std::string& msg) {
    if (_text) _text->SetText(msg);
    if (_canvasGroup) _canvasGroup->Alpha = 0;
    showingTime = 0;
    isShowing = true;
}

void Toast::OnUpdate() {
    constexpr float Seconds = 2, FadeSeconds = 0.5f;
    GetNode().SetSiblingIndex(std::numeric_limits<int>::max());
    if (!isShowing) return;
    showingTime += Time::Delta();
    isShowing = showingTime < Seconds;
    // Alpha is 0.5 at 0.25 seconds, 1 from 0.5 to 1.5, and 0.5 again at 1.75. The last frame
    // clamps to 0.
    if (_canvasGroup) _canvasGroup->Alpha = std::clamp(std::min(showingTime, Seconds - showingTime) / FadeSeconds, 0.f, 1.f);
}

}  // namespace rt
