#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace rt {

class Image;
class Text;

/// The overlay that covers every load: a car on a rolling road, and a progress bar that the procedures fill.
class SplashView final : public Component {
public:
    static inline Handle<SplashView> Instance;

    void Describe(Fields& fields) override;

    /// Showing empties the bar; hiding reports how long it was up.
    void SetActivateState(bool isOpen);
    bool IsShown() const;

    /// Replaces a running animation, whose action is then dropped, and never jumps ahead of where that one stood.
    /// Without a duration the bar stays as it is and the action runs at once.
    void SetLoadProgressAnim(float startValue, float endValue, float duration, std::function<void()> complatedAction = {});
    /// 0 to 1.
    float GetCurLoadProgressValue() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void BuildLoop();
    void ShowFailure(const std::string& assetName);

    Handle<Node> bgAnimTrs;
    Handle<Node> wheelLeftTrs;
    Handle<Node> wheelRightTrs;
    Handle<Text> _caption;  ///< names an asset that failed to load
    Handle<Image> imgProgressValue;

    Sequence animSeq;
    Tween loadProgressAnimTweener;
    std::chrono::system_clock::time_point startTime;
    Subscription _loadFailed;
};

}  // namespace rt
