/*
 * Runs the victory screen: the backdrop fades in, ShowData then reveals the window, and an arrow
 * sweeps a bar of multiples until a reward is claimed. CheckSegment follows the arrow and keeps
 * mRewardMultiple and the texts in step with it. Both buttons end in ClaimVictory, the video
 * button only from the ad's callback. The looping animations run until OnClose kills them.
 */
#include "combat/ui/fight/CombatFightWinForm.h"

#include <algorithm>
#include <array>

#include "combat/AnalyticsLog.h"
#include "combat/data/CombatUserComponent.h"
#include "combat/flow/CombatGameCoreMgr.h"
#include "combat/flow/CombatLevelMgr.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "shell/GameLuncherEntry.h"
#include "shell/services/ads/AdComponent.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::Combat {
namespace {

/// Along the bar, in its own space; its picture is drawn to match.
constexpr std::array<float, 8> mRewardArrowPosXs{-460, -360, -224, -84, 90, 230, 360, 450};
// One value per segment, so always one fewer than the 8 bounds above: 7 segments, with the highest
// multiple in the middle.
constexpr std::array mRewardRateValues{2, 3, 4, 5, 4, 3, 2};
constexpr float ArrowPassSeconds = 1;
constexpr float MarkedScale = 1.4f;
constexpr float LightReach = 340;  // either side of the video button's centre
constexpr float LightPassSeconds = 0.4f, LightRestSeconds = 1;
constexpr float RaysTurnSeconds = 24;
constexpr float BackdropGray = 0.2f, BackdropAlpha = 0.5f, BackdropSeconds = 0.5f;
constexpr int FirstLevelWithInterstitial = 2;

}  // namespace

void CombatFightWinForm::Describe(Fields& fields) {
    CombatFightResultForm::Describe(fields);
    fields.Required("GoWindow", _goWindow);
    fields.Required("GoAdvanceEffect", _goAdvanceEffect);
    fields.Required("TrsEffectLight", _trsEffectLight);
    fields.Required("ImageRewardBar", _rewardBar);
    fields.Required("ImageRewardBarArrow", _rewardBarArrow);
    fields.Required("ImagePanel", _imagePanel);
    fields.Required("TextRewardRate", _textRewardRate);
    fields.Required("TextCoinCount", _textCoinCount);
    fields.Required("BtnVipReward", _btnVipReward);
    fields.Required("BtnComReward", _btnComReward);
}

void CombatFightWinForm::OnInit(const std::any& userData) {
    CombatFightResultForm::OnInit(userData);
    _btnVipReward->Clicked.Listen(*this, [this] { ClaimWithVideo(); });
    _btnComReward->Clicked.Listen(*this, [this] { ClaimPlain(); });
}

void CombatFightWinForm::OnOpen(const std::any& userData) {
    CombatFightResultForm::OnOpen(userData);
    _goWindow->SetActive(false);
    // Alpha starts at 0 on each opening, since the previous one left it at up to BackdropAlpha.
    _imagePanel->Tint = {BackdropGray, BackdropGray, BackdropGray, 0};
    _backdropFade = _imagePanel->TweenAlpha(BackdropAlpha, BackdropSeconds).OnComplete([this] { ShowData(); });
}

void CombatFightWinForm::OnClose(bool isShutdown) {
    // Three of these loop forever, and the fade would still call ShowData on a form closed early.
    for (Tween* animation : {&_backdropFade, &MainRewardAnimSeq, &effectLightAnimSeq, &_advanceEffectAnim}) animation->Kill();
    CombatFightResultForm::OnClose(isShutdown);
}

void CombatFightWinForm::ShowData() {
    const auto level = CombatLevelMgr::Instance().CurLevelDataTable();
    _winReward = level ? level->WinReward : 0;
    _goWindow->SetActive(true);
    ShowReward(_winReward, true);
    StartRewardBar();

    // The full turn ends where it began, so the loop has no visible jump; it runs at 15 degrees a
    // second.
    _goAdvanceEffect->SetLocalRotation(NoRotation);
    _advanceEffectAnim =
        _goAdvanceEffect->TweenLocalRotation({0, 0, -360}, RaysTurnSeconds, Turn::FullAngles).Ease(Easing::Linear).Loops(Tween::Forever);
    _trsEffectLight->SetLocalX(-LightReach);
    // One round takes 1.4 seconds: 0.4 to cross from -340 to 340, then 1 at rest.
    effectLightAnimSeq = Sequence(*this)
                             .Append(_trsEffectLight->TweenLocalX(LightReach, LightPassSeconds).Ease(Easing::Linear))
                             .AppendInterval(LightRestSeconds)
                             .Loops(Tween::Forever);
}

void CombatFightWinForm::StartRewardBar() {
    // No segment has index -1, so the CheckSegment below can't return early and fills in the marks
    // and texts before the arrow moves.
    mRewardArrowStandIndex = -1;
    _rewardBarArrow->SetLocalX(mRewardArrowPosXs.front());
    CheckSegment();
    MainRewardAnimSeq = _rewardBarArrow->TweenLocalX(mRewardArrowPosXs.back(), ArrowPassSeconds)
                            .Ease(Easing::Linear)
                            .Loops(Tween::Forever, LoopType::Yoyo)
                            .OnUpdate([this] { CheckSegment(); });
}

// Searches only the six inner bounds, so the result stays within 0 to 6 even at the ends. At x = 0
// the first bound not below it is 90, the fourth, giving segment 3 and 5x; at -360 it is segment 0
// and 2x.
void CombatFightWinForm::CheckSegment() {
    // A bound belongs to the segment on its left.
    const auto firstEnd = mRewardArrowPosXs.begin() + 1;
    const auto segment =
        static_cast<int>(std::lower_bound(firstEnd, mRewardArrowPosXs.end() - 1, _rewardBarArrow->LocalPosition().x) - firstEnd);
    // This runs on every tween update; scales and texts are touched only when the arrow enters
    // another segment.
    if (segment == mRewardArrowStandIndex) return;

    mRewardArrowStandIndex = segment;
    for (int i = 0; i < _rewardBar->ChildCount(); ++i)
        _rewardBar->Child(i)->SetLocalScale(i == segment ? Vec3(MarkedScale, MarkedScale, 1) : Vec3(1));
    mRewardMultiple = mRewardRateValues[segment];
    UniversalUIExtension::SetLocalText(*_textRewardRate, "Get {0}x", mRewardMultiple);
    _textCoinCount->SetText(std::to_string(mRewardMultiple * _winReward));
}

void CombatFightWinForm::ClaimWithVideo() {
    if (!CanClaim()) return;
    // The arrow keeps moving while the video plays, so the gold is fixed at the click: 100 under
    // 4x stays 400. The handle and the serial number make the callback do nothing if the form is
    // gone or has been opened anew since.
    GameLuncherEntry::Ad->PlayRewardAd(
        [form = Handle(this), opening = SerialId(), gold = mRewardMultiple * _winReward] {
            if (form && form->SerialId() == opening && form->CanClaim()) form->ClaimVictory(gold);
        },
        "结算奖励激励");
}

void CombatFightWinForm::ClaimPlain() {
    if (!CanClaim()) return;
    // Read before the claim, so that the check below sees the level just won even if completing it
    // moves CurLv on.
    const int level = CombatUserComponent::Instance().Data.CurLv;
    ClaimVictory(_winReward);
    const bool isForced = CombatGameCoreMgr::Instance().IsForcePlayInterstitialAd();
    // Only a forced interstitial is held back, and only below level 2.
    if (!isForced || level >= FirstLevelWithInterstitial) GameLuncherEntry::Ad->ShowInterstitial("下一关", isForced);
}

void CombatFightWinForm::ClaimVictory(int gold) {
    AnalyticsLog::game_unlock(mRewardMultiple);
    Claim(gold, mRewardMultiple);
}

}  // namespace rt::Combat
