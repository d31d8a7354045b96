#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "shell/guide/GuideFinger.h"
#include "shell/ui/FormBase.h"

namespace rt {

class Camera;
class GuideImage;
class Text;

/// The overlay through which both tutorials point at the screen. The finger, the two frames, the hint and the arrow are
/// independent, and each loops until it is cleared. Screen points are pixels from the bottom left.
class GuideForm final : public FormBase {
public:
    void Describe(Fields& fields) override;

    /// Clears everything. The mask, when on, still lets touches through on the control highlighted last.
    void HideGuideElement(bool blockUserOperation = true);
    /// 0 turns the mask on, anything else off.
    void SetGuideMaskMode(int modeType);

    /// Taps there over and over. Whatever the two scales, the finger presses to `GuideFinger::PressedScale` and lifts to 1:
    /// every tutorial step taps alike.
    void PlayFingerTouchAnim(Vec2 clickScreenPos, Vec3 startScaleValue = Vec3(1), Vec3 endScaleValue = GuideFinger::PressedScale);
    void PlayFingerTouchDragAnim(Vec2 startScreenPos, Vec2 endScreenPos, float touchDuration = 0.35f, float dragDuration = 0.8f);
    /// Moves without pressing.
    void PlayFingerDragAnim(Vec2 startScreenPos, Vec2 endScreenPos, float duration);

    /// Frames a control, and opens the mask over it.
    void PlayHightlightAnim(RectTransform& focus, Vec3 offsetLocalPos = Vec3(0));
    /// A second frame, which leaves the mask alone.
    void PlayHightlightAnim2(Vec2 screenPos, Vec2 size);
    /// `content` is shown as it is; `localPos` usually comes from `CalLocalPos`.
    void PlayHintAnim(Vec3 localPos, std::string content, bool needAnim);

    /// An arrow that grows from the first point to the second.
    void PlayArrowAnim(Vec2 bottomScreenPos, Vec2 topGoScreenPos, float duration, int loopCount = Tween::Forever,
                       LoopType loopType = LoopType::Restart);
    /// The same, with the finger riding on its tip if it is shown.
    void PlayFingerFollowArrowAnim(Vec2 bottomScreenPos, Vec2 topGoScreenPos, float duration, int loopCount = Tween::Forever,
                                   LoopType loopType = LoopType::Restart);

    void ClearArrowAnim();
    void ClearFingerAnim();
    void ClearHightlightAnim();
    void ClearHightlightAnim2();
    void ClearHintAnim();
    void ClearCachedAnim();

    /// A point of another rectangle's own space, in the overlay's.
    Vec3 CalLocalPos(const RectTransform& fromRectTransform, Vec3 fromLocalPos) const;
    /// Far off screen when the point cannot be placed.
    Vec2 ScreenPosToViewLocalPos(Vec2 screenPos) const;
    Vec2 WorldPosToViewLocalPos(Vec3 worldPos, const Camera& useCamera) const;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;

    void ShowAndResetFinger();
    /// Starts the finger's endless loop with a press at that point; the caller appends the rest.
    Sequence BeginPress(Vec2 screenPos, float touchDuration);
    Vec3 ViewPoint(Vec2 screenPos) const { return Vec3(ScreenPosToViewLocalPos(screenPos), 0); }

    Handle<GuideImage> guideImg;
    Handle<RectTransform> rectTrsNode;  ///< parent of everything that points
    Handle<RectTransform> imgHighlightRect;
    Handle<RectTransform> imgHighlightRect2;
    Handle<Node> rectTrsFingerRoot;
    Handle<Node> imgFinger;
    Handle<Text> txtHint;
    Handle<RectTransform> imgArrow;
    Handle<Node> rectTrsArrowTopPoint;
    Vec2 defaultSizeOffset{100, 100};  ///< how much larger a frame is than its control

    Tween fingerAnimSeq;
    Tween hightlightAnimSeq;
    Tween hightlightAnimSeq2;
    Tween _hintAnim;
    Tween _arrowAnim;
};

}  // namespace rt
