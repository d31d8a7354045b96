#include "shell/splash/SplashView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/resource/ResourceComponent.h"
#include "sdk/analytics/AnalyticsController.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt {

namespace {

constexpr float StripPeriod = 1705;  // canvas units after which the road's picture repeats
constexpr float LoopTime = 1;        // seconds

}  // namespace

void SplashView::Describe(Fields& fields) {
    fields.Required("BgAnimTrs", _bgAnimTrs);
    fields.Required("WheelLeftTrs", _wheelLeftTrs);
    fields.Required("WheelRightTrs", _wheelRightTrs);
    fields.Required("Caption", _caption);
}

void SplashView::OnCreate() {
    Instance = this;
    if (Node* bar = GetNode().Find("progressBg/progressValue")) _imgProgressValue = bar->Get<Image>();
    _loadFailed =
        FrameworkComponent::Require<ResourceComponent>().LoadFailed.Subscribe([this](const std::string& path) { ShowFailure(path); });
    BuildLoop();
}

void SplashView::BuildLoop() {
    constexpr Vec3 FullTurn{0, 0, -360};
    _bgAnimTrs->SetLocalPosition(Vec3(0));
    _animSeq = Sequence(*this)
                   .Append(_bgAnimTrs->TweenLocalX(-StripPeriod, LoopTime).Ease(Easing::Linear))
                   .Join(_wheelLeftTrs->TweenLocalRotation(FullTurn, LoopTime, Turn::FullAngles).Ease(Easing::Linear))
                   .Join(_wheelRightTrs->TweenLocalRotation(FullTurn, LoopTime, Turn::FullAngles).Ease(Easing::Linear));
    _animSeq.Loops(Tween::Forever);
}

void SplashView::OnEnable() {
    _imgProgressValue->FillAmount = 0;
    _caption->SetText("");
    _animSeq.Restart();
    _startTime = Time::UtcNow();
}

void SplashView::OnDisable() {
    _loadProgressAnimTweener.Kill();
    _animSeq.Pause();
    _imgProgressValue->FillAmount = 0;
}

void SplashView::SetActivateState(bool isOpen) {
    if (isOpen == GetNode().IsActiveSelf()) return;
    GetNode().SetActive(isOpen);
    if (isOpen) return;
    const auto shown = std::chrono::duration_cast<std::chrono::seconds>(Time::UtcNow() - _startTime);
    AnalyticsController::UploadLoadingOverEvent(static_cast<float>(shown.count()));
}

bool SplashView::IsShown() const { return IsLive(); }

void SplashView::SetLoadProgressAnim(float startValue, float endValue, float duration, std::function<void()> complatedAction) {
    if (duration <= 0) {
        if (complatedAction) complatedAction();
        return;
    }
    if (_loadProgressAnimTweener.IsPlaying()) startValue = std::min(startValue, GetCurLoadProgressValue());
    _loadProgressAnimTweener.Kill();
    _imgProgressValue->FillAmount = startValue;
    _loadProgressAnimTweener =
        _imgProgressValue->TweenFillAmount(endValue, duration).Ease(Easing::Linear).OnComplete(std::move(complatedAction));
}

float SplashView::GetCurLoadProgressValue() const { return _imgProgressValue->FillAmount; }

// A procedure that waits for the asset will wait for ever, so the player should at least learn why.
void SplashView::ShowFailure(const std::string& assetName) {
    UniversalUIExtension::SetLocalText(*_caption, "Splash.LoadFailed", assetName);
}

}  // namespace rt
