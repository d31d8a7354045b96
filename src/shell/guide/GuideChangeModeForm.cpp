/*
 * Plays an endless demonstration in which a finger slides to its target and taps, after which the
 * two mode badges trade places. OnOpen builds the loop once as a single sequence, with
 * ResetDisplay both as its opening step and as the step that shows the result. OnClose kills the
 * sequence, since it has no end of its own. The confirm button finishes the current guide of the
 * race mode and closes the form.
 */
#include "shell/guide/GuideChangeModeForm.h"

#include "engine/scene/data/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "shell/guide/GuideFinger.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt {

namespace {

constexpr std::string_view RaceKey = "RACEING";
constexpr std::string_view BattleKey = "BATTLE";

// Places in the demonstration's own space.
constexpr Vec3 FingerStart{176, -81, 0};
constexpr Vec3 FingerTarget{0, -18, 0};
constexpr Vec3 UpperPlace{0, 90, 0};
constexpr Vec3 RisenPlace{0, 89, 0};
constexpr Vec3 LowerPlace{0, -16, 0};
constexpr float SunkScale = 0.7f;
constexpr float RisenScale = 1.5f;

// Seconds.
constexpr float Beat = 0.1f;
constexpr float ReachTime = 0.5f;
constexpr float ModeTapTime = 0.3f;
constexpr float AfterTapTime = 0.5f;
constexpr float SwapTime = 0.3f;
constexpr float ResultTime = 1;

}  // namespace

void GuideChangeModeForm::Describe(Fields& fields) {
    fields.Required("TextContent", _textContent);
    fields.Required("BtnSure", _btnSure);
    fields.Required("ImageModeRace", _imageModeRace);
    fields.Required("TextModeRace", _textModeRace);
    fields.Required("ImageModeBattle", _imageModeBattle);
    fields.Required("TextModeBattle", _textModeBattle);
    fields.Required("TrsFingerRoot", _trsFingerRoot);
    fields.Required("ImageFinger", _imageFinger);
}

void GuideChangeModeForm::OnInit(const std::any& userData) {
    FormBase::OnInit(userData);
    _btnSure->Clicked.Listen(*this, [this] { OnClickBtnSure(); });
}

void GuideChangeModeForm::OnOpen(const std::any& userData) {
    FormBase::OnOpen(userData);
    // The reset is a step of the loop, not a call before it, so each pass starts from the same
    // poses and texts. One pass lasts 0.1 + 0.5 + 0.1 + 0.3 + 0.3 + 0.5 + 0.3 + 1 = 3.1 seconds;
    // the joined moves run side by side and count once.
    mAnimSeq = Sequence(*this)
                   .AppendCallback([this] { ResetDisplay(RaceKey, BattleKey); })
                   .AppendInterval(Beat)
                   .Append(_trsFingerRoot->TweenLocalPosition(FingerTarget, ReachTime).Ease(Easing::Linear))
                   .AppendInterval(Beat);
    GuideFinger::AppendPress(mAnimSeq, *_imageFinger, ModeTapTime);
    GuideFinger::AppendLift(mAnimSeq, *_imageFinger, ModeTapTime);
    // Once the badges have crossed, the last callback puts both nodes back where they began but
    // with their texts exchanged. The upper badge then reads as the battle mode, and this result
    // stays for a second before the next pass.
    mAnimSeq.AppendInterval(AfterTapTime)
        .AppendCallback([this] { _trsFingerRoot->SetActive(false); })
        .Append(_imageModeRace->TweenLocalPosition(LowerPlace, SwapTime).Ease(Easing::Linear))
        .Join(_imageModeRace->TweenScale(Vec3(SunkScale), SwapTime).Ease(Easing::Linear))
        .Join(_imageModeBattle->TweenLocalPosition(RisenPlace, SwapTime).Ease(Easing::Linear))
        .Join(_imageModeBattle->TweenScale(Vec3(RisenScale), SwapTime).Ease(Easing::Linear))
        .AppendCallback([this] { ResetDisplay(BattleKey, RaceKey); })
        .AppendInterval(ResultTime)
        .Loops(Tween::Forever);
}

void GuideChangeModeForm::OnClose(bool) { mAnimSeq.Kill(); }

void GuideChangeModeForm::OnClickBtnSure() {
    if (IsClosing()) return;  // a second tap would end the next tutorial too
    // The race mode may be absent; the form closes all the same.
    if (GameMode* race = GameMode::Find(GameContentTypeEnum::Race)) race->FinishCurGuide();
    Close();
}

// The race node takes the upper place whatever the keys are; only the texts tell which mode is on
// top.
void GuideChangeModeForm::ResetDisplay(std::string_view upperKey, std::string_view lowerKey) {
    _trsFingerRoot->SetActive(true);
    _trsFingerRoot->SetLocalPosition(FingerStart);
    GuideFinger::Pose(*_imageFinger, Vec3(0));
    _imageModeRace->SetLocalPosition(UpperPlace);
    _imageModeRace->SetLocalScale(Vec3(1));
    _imageModeBattle->SetLocalPosition(LowerPlace);
    _imageModeBattle->SetLocalScale(Vec3(1));
    UniversalUIExtension::SetLocalText(*_textModeRace, upperKey);
    UniversalUIExtension::SetLocalText(*_textModeBattle, lowerKey);
}

}  // namespace rt
