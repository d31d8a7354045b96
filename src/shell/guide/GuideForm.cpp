/*
 * Draws the tutorial's pointers by converting screen points to the overlay's own space and running
 * a looping tween on each element. Every Play method first clears its own element, which kills the
 * old tween and resets and hides the node, then shows it again and keeps the new tween in that
 * element's field. The two tapping animations share BeginPress and add their own steps to the
 * sequence it returns. Opening and closing the form clear all five elements.
 */
#include "shell/guide/GuideForm.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "shell/guide/GuideFinger.h"
#include "shell/guide/GuideImage.h"

namespace rt {

namespace {

constexpr float PulseScale = 1.2f;
constexpr float ArrowWidth = 166;
constexpr Vec2 OffScreen{10000, 0};
// Seconds.
constexpr float TapTime = 0.35f;
constexpr float FingerRest = 0.2f;
/// The hand hangs below its fingertip by this many canvas units; nearer the screen's foot it reaches in from above.
constexpr float HandLength = 200;
constexpr Vec3 HandFromAbove{0, 0, 125};
constexpr float FramePulseTime = 0.55f;
constexpr float HintPulseTime = 0.5f;

/// Shows the node, and scales it there and back for ever.
Tween Pulse(Node& node, float from, float to, float seconds) {
    // The start scale is set before the tween is made, as the tween runs from the current scale. A
    // frame shrinks from 1.2 to 1 in 0.55 seconds, then grows back in the same time.
    node.SetActive(true);
    node.SetLocalScale(Vec3(from));
    return node.TweenScale(Vec3(to), seconds).Ease(Easing::Linear).Loops(Tween::Forever, LoopType::Yoyo);
}

void Clear(Node& node, Tween& animation) {
    // The tween has to die first, or it could write over the scale and rotation reset below.
    animation.Kill();
    node.SetLocalScale(Vec3(1));
    node.SetLocalRotation(NoRotation);
    node.SetActive(false);
}

}  // namespace

void GuideForm::Describe(Fields& fields) {
    fields.Required("GuideImg", guideImg);
    fields.Required("RectTrsNode", rectTrsNode);
    fields.Required("ImgHighlightRect", imgHighlightRect);
    fields.Required("ImgHighlightRect2", imgHighlightRect2);
    fields.Required("RectTrsFingerRoot", rectTrsFingerRoot);
    fields.Required("ImgFinger", imgFinger);
    fields.Required("TxtHint", txtHint);
    fields.Required("ImgArrow", imgArrow);
    fields.Required("RectTrsArrowTopPoint", rectTrsArrowTopPoint);
    fields("DefaultSizeOffset", defaultSizeOffset);
}

void GuideForm::OnOpen(const std::any& userData) {
    FormBase::OnOpen(userData);
    // Elements that the template left visible are hidden before the first Play call.
    ClearCachedAnim();
}

void GuideForm::OnClose(bool) { ClearCachedAnim(); }

void GuideForm::HideGuideElement(bool blockUserOperation) {
    ClearCachedAnim();
    guideImg->SetEnabled(blockUserOperation);
}

void GuideForm::SetGuideMaskMode(int modeType) { guideImg->SetEnabled(modeType == 0); }

void GuideForm::ShowAndResetFinger() {
    ClearFingerAnim();
    rectTrsFingerRoot->SetActive(true);
    rectTrsFingerRoot->SetLocalRotation(NoRotation);
    GuideFinger::Pose(*imgFinger, Vec3(0));
}

Sequence GuideForm::BeginPress(Vec2 screenPos, float touchDuration) {
    ShowAndResetFinger();
    // The point is worked out once and captured by value. Each pass runs this again, which brings
    // the finger back after a drag has moved or hidden it.
    const auto hover = [this, point = ViewPoint(screenPos)] {
        rectTrsFingerRoot->SetActive(true);
        rectTrsFingerRoot->SetLocalPosition(point);
        GuideFinger::Pose(*imgFinger, GuideFinger::Tilt);
    };
    hover();  // or the finger would show for a frame where it last was
    Sequence loop = Sequence(*this).AppendCallback(hover);
    GuideFinger::AppendPress(loop, *imgFinger, touchDuration);
    // The stored tween and the returned sequence are handles to the same loop, so steps that a
    // caller appends afterwards still play in it and die with ClearFingerAnim.
    fingerAnimSeq = loop.AppendInterval(FingerRest).Loops(Tween::Forever);
    return loop;
}

void GuideForm::PlayFingerTouchAnim(Vec2 clickScreenPos, Vec3 /*startScaleValue*/, Vec3 /*endScaleValue*/) {
    Sequence loop = BeginPress(clickScreenPos, TapTime);
    // Height of the point above the screen's lowest pixels, in canvas units. With 150 the hand is
    // turned by 125 degrees; with 260 it hangs as usual.
    const float room = ViewPoint(clickScreenPos).y - ViewPoint(Vec2(clickScreenPos.x, 1)).y;
    // This must follow BeginPress, which resets the root's rotation. The turn then lasts through
    // every pass, because the hover step sets only the root's position and the finger image's
    // pose.
    if (room < HandLength) rectTrsFingerRoot->SetLocalRotation(FromEuler(HandFromAbove));
    GuideFinger::AppendLift(loop, *imgFinger, TapTime);
    loop.AppendInterval(FingerRest);
}

void GuideForm::PlayFingerTouchDragAnim(Vec2 startScreenPos, Vec2 endScreenPos, float touchDuration, float dragDuration) {
    // With the default times a pass takes 0.35 + 0.2 + 0.8 + 0.2 + 0.35 + 0.2 = 2.1 seconds, and
    // the finger is hidden for the last 0.2.
    Sequence loop = BeginPress(startScreenPos, touchDuration);
    loop.Append(rectTrsFingerRoot->TweenLocalPosition(ViewPoint(endScreenPos), dragDuration).Ease(Easing::Linear))
        .AppendInterval(FingerRest);
    GuideFinger::AppendLift(loop, *imgFinger, touchDuration);
    loop.AppendCallback([this] { rectTrsFingerRoot->SetActive(false); }).AppendInterval(FingerRest);
}

void GuideForm::PlayFingerDragAnim(Vec2 startScreenPos, Vec2 endScreenPos, float duration) {
    // The finger stays upright and at full size here, for no press or lift is appended.
    ShowAndResetFinger();
    rectTrsFingerRoot->SetLocalPosition(ViewPoint(startScreenPos));
    fingerAnimSeq = rectTrsFingerRoot->TweenLocalPosition(ViewPoint(endScreenPos), duration).Ease(Easing::Linear).Loops(Tween::Forever);
}

void GuideForm::PlayHightlightAnim(RectTransform& focus, Vec3 offsetLocalPos) {
    ClearHightlightAnim();
    Node& frame = imgHighlightRect->GetNode();
    hightlightAnimSeq = Pulse(frame, PulseScale, 1, FramePulseTime);
    // With the default offset, a control of 200 by 80 gets a frame of 300 by 180.
    imgHighlightRect->SetSize(focus.Size() + defaultSizeOffset);
    // The frame is first put on the control in world space, then shifted in its parent's space;
    // the other way round the shift would be lost.
    frame.SetPosition(focus.GetNode().Position());
    frame.SetLocalPosition(frame.LocalPosition() + offsetLocalPos);
    guideImg->PenetrableClickRectTrs = &focus;
}

void GuideForm::PlayHightlightAnim2(Vec2 screenPos, Vec2 size) {
    ClearHightlightAnim2();
    Log::Info("({}, {})", screenPos.x, screenPos.y);
    Node& frame = imgHighlightRect2->GetNode();
    hightlightAnimSeq2 = Pulse(frame, PulseScale, 1, FramePulseTime);
    imgHighlightRect2->SetSize(size);
    frame.SetLocalPosition(ViewPoint(screenPos));
}

void GuideForm::PlayHintAnim(Vec3 localPos, std::string content, bool needAnim) {
    ClearHintAnim();
    Node& hint = txtHint->GetNode();
    hint.SetActive(true);
    // Without the animation the hint stands still at scale 1, as ClearHintAnim left it.
    if (needAnim) _hintAnim = Pulse(hint, 1, PulseScale, HintPulseTime);
    hint.SetLocalPosition(localPos);
    txtHint->SetText(std::move(content));
}

void GuideForm::PlayArrowAnim(Vec2 bottomScreenPos, Vec2 topGoScreenPos, float duration, int loopCount, LoopType loopType) {
    ClearArrowAnim();
    const Vec3 bottom = ViewPoint(bottomScreenPos);
    const Vec3 along = ViewPoint(topGoScreenPos) - bottom;
    Node& arrow = imgArrow->GetNode();
    arrow.SetActive(true);
    arrow.SetLocalPosition(bottom);
    // The arrow points up when unrotated, so the angle is measured from the vertical: a direction
    // of (0, 50) gives 0 degrees, (100, 0) gives -90 and points right.
    arrow.SetLocalRotation(FromEuler({0, 0, glm::degrees(std::atan2(-along.x, along.y))}));
    // Growth starts from no height; a direction of (300, 400) ends at a height of 500.
    imgArrow->SetHeight(0);
    _arrowAnim = imgArrow->TweenSizeDelta({ArrowWidth, glm::length(along)}, duration).Ease(Easing::Linear).Loops(loopCount, loopType);
}

void GuideForm::PlayFingerFollowArrowAnim(Vec2 bottomScreenPos, Vec2 topGoScreenPos, float duration, int loopCount, LoopType loopType) {
    PlayArrowAnim(bottomScreenPos, topGoScreenPos, duration, loopCount, loopType);
    // PlayArrowAnim replaces the arrow's tween, so the callback can be attached only after it. The
    // finger then follows for as long as that tween runs, and clearing the arrow stops it.
    _arrowAnim.OnUpdate([this] { rectTrsFingerRoot->SetPosition(rectTrsArrowTopPoint->Position()); });
}

void GuideForm::ClearArrowAnim() { Clear(imgArrow->GetNode(), _arrowAnim); }
// Only the root is reset. The finger image keeps its last tilt and scale, which is why
// ShowAndResetFinger poses it anew.
void GuideForm::ClearFingerAnim() { Clear(*rectTrsFingerRoot, fingerAnimSeq); }
void GuideForm::ClearHightlightAnim() { Clear(imgHighlightRect->GetNode(), hightlightAnimSeq); }
void GuideForm::ClearHightlightAnim2() { Clear(imgHighlightRect2->GetNode(), hightlightAnimSeq2); }
void GuideForm::ClearHintAnim() { Clear(txtHint->GetNode(), _hintAnim); }

void GuideForm::ClearCachedAnim() {
    ClearArrowAnim();
    ClearFingerAnim();
    ClearHightlightAnim();
    ClearHightlightAnim2();
    ClearHintAnim();
}

Vec3 GuideForm::CalLocalPos(const RectTransform& fromRectTransform, Vec3 fromLocalPos) const {
    // The point travels through world space, so the two rectangles need not share a parent.
    return guideImg->GetNode().InverseTransformPoint(fromRectTransform.GetNode().TransformPoint(fromLocalPos));
}

Vec2 GuideForm::ScreenPosToViewLocalPos(Vec2 screenPos) const { return rectTrsNode->ScreenToLocal(screenPos).value_or(OffScreen); }

Vec2 GuideForm::WorldPosToViewLocalPos(Vec3 worldPos, const Camera& useCamera) const {
    // Only the x and y of the projected point are used; its depth is dropped.
    return ScreenPosToViewLocalPos(Vec2(useCamera.WorldToScreenPoint(worldPos)));
}

}  // namespace rt
