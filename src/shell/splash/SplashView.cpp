/*
 * Runs the loading overlay: an endless sequence moves the road and the wheels, while a separate
 * tween fills the bar. Creation builds the loop, enabling restarts it and notes the time, and
 * disabling pauses it and kills the bar's tween. Showing and hiding go through the node's active
 * flag, and hiding reports the time since it was enabled.
 */
#include "shell/splash/SplashView.h"

#include <algorithm>

#include "engine/core/runtime/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/resource/ResourceComponent.h"
#include "sdk/analytics/AnalyticsController.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt {

namespace {

// The road moves by exactly one period per loop, so the jump from -1705 back to 0 shows the same
// picture and cannot be seen.
constexpr float StripPeriod = 1705;  // canvas units after which the road's picture repeats
constexpr float LoopTime = 1;        // seconds

}  // namespace

void SplashView::Describe(Fields& fields) {
    fields.Required("BgAnimTrs", bgAnimTrs);
    fields.Required("WheelLeftTrs", wheelLeftTrs);
    fields.Required("WheelRightTrs", wheelRightTrs);
    fields.Required("Caption", _caption);
}

void SplashView::OnCreate() {
    Instance = this;
    if (Node* bar = GetNode().Find("progressBg/progressValue")) imgProgressValue = bar->Get<Image>();
    _loadFailed =
        FrameworkComponent::Require<ResourceComponent>().LoadFailed.Subscribe([this](const std::string& path) { ShowFailure(path); });
    BuildLoop();
}

void SplashView::BuildLoop() {
    constexpr Vec3 FullTurn{0, 0, -360};
    bgAnimTrs->SetLocalPosition(Vec3(0));
    // The wheels are joined to the road, so all three run over the same second. Linear easing
    // keeps the speed constant across the seam between two loops.
    animSeq = Sequence(*this)
                  .Append(bgAnimTrs->TweenLocalX(-StripPeriod, LoopTime).Ease(Easing::Linear))
                  .Join(wheelLeftTrs->TweenLocalRotation(FullTurn, LoopTime, Turn::FullAngles).Ease(Easing::Linear))
                  .Join(wheelRightTrs->TweenLocalRotation(FullTurn, LoopTime, Turn::FullAngles).Ease(Easing::Linear));
    animSeq.Loops(Tween::Forever);
}

void SplashView::OnEnable() {
    imgProgressValue->FillAmount = 0;
    _caption->SetText("");
    animSeq.Restart();
    startTime = Time::UtcNow();
}

void SplashView::OnDisable() {
    loadProgressAnimTweener.Kill();
    animSeq.Pause();
    imgProgressValue->FillAmount = 0;
}

void SplashView::SetActivateState(bool isOpen) {
    // Without this check, hiding twice would send a second report, still counted from the last
    // showing.
    if (isOpen == GetNode().IsActiveSelf()) return;
    GetNode().SetActive(isOpen);
    if (isOpen) return;
    // The cast cuts off fractions: 2.9 seconds are reported as 2.
    const auto shown = std::chrono::duration_cast<std::chrono::seconds>(Time::UtcNow() - startTime);
    AnalyticsController::UploadLoadingOverEvent(static_cast<float>(shown.count()));
}

bool SplashView::IsShown() const { return IsLive(); }

void SplashView::SetLoadProgressAnim(float startValue, float endValue, float duration, std::function<void()> complatedAction) {
    if (duration <= 0) {
        if (complatedAction) complatedAction();
        return;
    }
    // Read before the old tween is killed, since it counts only while that one plays. With the bar
    // at 0.4, a requested start of 0.7 becomes 0.4, and a start of 0 stays 0.
    if (loadProgressAnimTweener.IsPlaying()) startValue = std::min(startValue, GetCurLoadProgressValue());
    loadProgressAnimTweener.Kill();
    imgProgressValue->FillAmount = startValue;
    loadProgressAnimTweener =
        imgProgressValue->TweenFillAmount(endValue, duration).Ease(Easing::Linear).OnComplete(std::move(complatedAction));
}

float SplashView::GetCurLoadProgressValue() const { return imgProgressValue->FillAmount; }

// A procedure that waits for the asset will wait for ever, so the player should at least learn why.
void SplashView::ShowFailure(const std::string& assetName) {
    UniversalUIExtension::SetLocalText(*_caption, "Splash.LoadFailed", assetName);
}

}  // namespace rt
