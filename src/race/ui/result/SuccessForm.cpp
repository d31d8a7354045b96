/*
 * Shows the race's result and turns one of the reward buttons into a single OnClickRewardBtnEvent.
 * OnOpen hides both panels, and ShowRewardBtns later picks one by level. On the bar panel
 * FollowArrow keeps mRewardArrowStandIndex in step with the moving arrow, and the main button
 * reads its rate from there before asking for a video. Both ways to a reward end in Claim, where
 * hadGetReward lets only the first through. The gold itself is paid by whoever listens.
 */
#include "race/ui/result/SuccessForm.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "race/flow/AnalyticsLog.h"
#include "race/flow/GameProgressMgr.h"
#include "race/flow/data/assets/GameSetting.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/ui/result/ResultForms.h"
#include "shell/services/ads/AdComponent.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {
namespace {

// Levels below this get the plain panel, without bar or video.
constexpr int FirstLevelWithBar = 5;
/// The edges of the bar's segments, as the arrow's local x.
constexpr std::array mRewardArrowPosXs{-460.f, -360.f, -224.f, -84.f, 90.f, 230.f, 360.f, 450.f};
// One rate for each segment, so this must stay one shorter than the edges above, and the bar's
// children must follow the same order.
constexpr std::array mRewardRateValues{2, 3, 4, 5, 4, 3, 2};
constexpr Vec3 MarkedScale{1.4f, 1.4f, 1};
constexpr float LightReach = 340;  ///< canvas units to either side

// In seconds.
constexpr float ArrowSweep = 1;
constexpr float LightSweep = 0.4f;
constexpr float LightRest = 1;
constexpr float PlainButtonDelay = 2;
constexpr float VideoDelay = 0.3f;

bool IsFirst() { return GameProgressMgr::Instance().AmIFirstRank; }

bool IsShowAdvanceReward() { return IsFirst() && GameLuncherEntry::UserRacing->GetUILevelId() > 1; }

}  // namespace

void SuccessForm::Describe(Fields& fields) {
    fields.Required("RankDesc", mTxtRankDesc);
    fields.Required("Confetti", _confetti);
    fields.Required("RewardNode", mObjRewardNode);
    fields.Required("RewardBar", mImgRewardBar);
    fields.Required("Arrow", mImgRewardBarArrow);
    fields.Required("MainReward", mBtnMainReward);
    fields.Required("SubReward", mBtnSubReward);
    fields.Required("RewardRate", mTxtRewardRate);
    fields.Required("CoinCount", mTxtCoinCount);
    fields.Required("AdvanceEffect", mObjAdvanceEffect);
    fields.Required("EffectLight", trsEffectLight);
    fields.Required("RewardNode2", mObjRewardNode2);
    fields.Required("Node2GoldCount", mTxtNode2GoldCount);
    fields.Required("GetNode2Reward", mBtnGetNode2Reward);
}

void SuccessForm::OnInit(const std::any& userData) {
    RaceFormBase::OnInit(userData);
    mBtnMainReward->Clicked.Listen(*this, [this] { OnClickBtnMainReward(); });
    for (const auto& button : {mBtnSubReward, mBtnGetNode2Reward})
        button->Clicked.Listen(*this, [this] { Claim(PlainReward, RaceResult::Gold(), 1); });
}

void SuccessForm::OnOpen(const std::any& userData) {
    RaceFormBase::OnOpen(userData);
    mTxtRankDesc->SetText(RaceResult::Title());
    _confetti->SetActive(IsFirst());
    mObjRewardNode->SetActive(false);
    mObjRewardNode2->SetActive(false);
    hadGetReward = false;
}

void SuccessForm::OnClose(bool isShutdown) {
    // Listeners last for one opening and must be attached again for the next.
    OnClickRewardBtnEvent.Clear();
    ClearRewardArrowAnim();
    RaceFormBase::OnClose(isShutdown);
}

void SuccessForm::ShowRewardBtns() {
    if (GameLuncherEntry::UserRacing->GetUILevelId() < FirstLevelWithBar) {
        mTxtNode2GoldCount->SetText(RaceResult::RewardText());
        return mObjRewardNode2->SetActive(true);
    }
    mObjRewardNode->SetActive(true);
    // Stops tweens left from an earlier call, which would otherwise run beside the new ones. It
    // also shows the plain button, so it has to come before ShowSubRewardBtn hides that button.
    ClearRewardArrowAnim();
    ShowMainRewardBtn();
    ShowSubRewardBtn();
}

void SuccessForm::ShowSubRewardBtn() {
    mBtnSubReward->GetNode().SetActive(false);
    Sequence(*this).AppendInterval(PlainButtonDelay).AppendCallback([this] { mBtnSubReward->GetNode().SetActive(true); });
}

void SuccessForm::ShowMainRewardBtn() {
    mObjAdvanceEffect->SetActive(IsShowAdvanceReward());
    if (Image* face = mBtnMainReward->TargetImage()) {
        // Drops the sprite set by an earlier opening, so that a first place gets the button's own
        // face back.
        face->OverrideSprite = nullptr;
        if (!IsShowAdvanceReward()) UniversalUIExtension::SetOverSprite(*face, "AtlasLevelProgress", "ordinary_btn");
    }
    trsEffectLight->SetLocalX(-LightReach);
    // The light crosses in 0.4 seconds and rests for 1, so it passes every 1.4 seconds.
    Sequence(*this)
        .Append(trsEffectLight->TweenLocalX(LightReach, LightSweep).Ease(Easing::Linear))
        .AppendInterval(LightRest)
        .Loops(Tween::Forever);

    mImgRewardBarArrow->SetLocalX(mRewardArrowPosXs.front());
    // Sets the mark, rate and coin count for the starting position, before the first tween update.
    FollowArrow();
    Sequence(*this)
        .Append(mImgRewardBarArrow->TweenLocalX(mRewardArrowPosXs.back(), ArrowSweep).Ease(Easing::Linear))
        .Loops(Tween::Forever, LoopType::Yoyo)
        .OnUpdate([this] { FollowArrow(); });
}

void SuccessForm::FollowArrow() {
    // An edge belongs to the segment on its left.
    const auto innerEdges = std::span(mRewardArrowPosXs).subspan(1, mRewardRateValues.size() - 1);
    // Counts the inner edges that lie left of the arrow. At x = 0 these are -360, -224 and -84, so
    // the index is 3 and the rate 5; at exactly -360 it is still 0 and the rate 2. Leaving out the
    // two outer edges keeps the index within 0 to 6 even at the ends of the sweep.
    mRewardArrowStandIndex =
        static_cast<int>(std::ranges::lower_bound(innerEdges, mImgRewardBarArrow->LocalPosition().x) - innerEdges.begin());
    for (int mark = 0; mark < mImgRewardBar->ChildCount(); ++mark)
        mImgRewardBar->Child(mark)->SetLocalScale(mark == mRewardArrowStandIndex ? MarkedScale : Vec3(1));
    const int rate = mRewardRateValues[mRewardArrowStandIndex];
    UniversalUIExtension::SetLocalText(*mTxtRewardRate, "Get {0}x", rate);
    mTxtCoinCount->SetText(std::to_string(rate * RaceResult::Gold()));
}

void SuccessForm::ClearRewardArrowAnim() {
    Tween::KillAll(*this);
    // The kill may have removed the callback that was to reveal this button, so it is shown here
    // instead.
    mBtnSubReward->GetNode().SetActive(true);
}

void SuccessForm::OnClickBtnMainReward() {
    if (hadGetReward) return;
    // Freezes the arrow, so the rate read next is the one the player sees. A second tap during the
    // wait also cancels the first request here.
    ClearRewardArrowAnim();
    const int rate = mRewardRateValues[mRewardArrowStandIndex];
    const int gold = RaceResult::Gold();
    Log::Info("激励倍率rateValue={0} ;gold={1} ;GetGold={2}", rate, gold, GameLuncherEntry::UserRacing->GetGold());
    // The video may end after the form is gone, has been opened anew or has paid the plain reward,
    // and the result is then dropped. The rate and gold are copied at the tap: 100 gold at rate 4
    // emits (0, 400, 4). Until this runs nothing counts as claimed, so the plain button still
    // works.
    const auto payOut = [form = Handle<SuccessForm>(this), opening = SerialId(), gold, rate] {
        if (!form || form->SerialId() != opening || form->hadGetReward) return;
        AnalyticsLog::game_complete(IsFirst(), true);
        form->Claim(MultipliedReward, gold * rate, rate);
    };
    // A plain claim in the meantime kills this wait with the other animations.
    Sequence(*this).AppendInterval(VideoDelay).AppendCallback([payOut] { GameLuncherEntry::Ad->PlayRewardAd(payOut, "通关奖励"); });
}

void SuccessForm::Claim(int rewardType, int goldCount, int rate) {
    // Sets the flag before the signal goes out, so a listener that leads back here cannot claim
    // twice.
    if (std::exchange(hadGetReward, true)) return;
    ClearRewardArrowAnim();
    mObjRewardNode->SetActive(false);
    mObjRewardNode2->SetActive(false);
    OnClickRewardBtnEvent.Emit(rewardType, goldCount, rate);
}

}  // namespace rt::VyRace
