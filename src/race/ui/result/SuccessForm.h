#pragma once

#include <optional>

#include "engine/tween/Tween.h"
#include "race/ui/common/RaceFormBase.h"

namespace rt {
class Image;
class Text;
class VyButton;
}  // namespace rt

namespace rt::VyRace {

/// Names the player's place and, once the podium's show is over, offers the level's reward: plainly on the first levels,
/// later also multiplied for a video, by the rate under an arrow that sweeps over a bar.
class SuccessForm final : public RaceFormBase {
public:
    static constexpr int MultipliedReward = 0;
    static constexpr int PlainReward = 1;

    /// At most once for each opening; the gold is already multiplied.
    Signal<int /*rewardType*/, int /*goldCount*/, int /*rateValue*/> OnClickRewardBtnEvent;

    void Describe(Fields& fields) override;
    void ShowRewardBtns();

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;

    void ShowMainRewardBtn();
    void ShowSubRewardBtn();
    void FollowArrow();
    void ClearRewardArrowAnim();
    void OnClickBtnMainReward();
    void Claim(int rewardType, int goldCount, int rate);

    Handle<Text> mTxtRankDesc;
    Handle<Node> _confetti;
    // The panel with the bar.
    Handle<Node> mObjRewardNode;
    Handle<Node> mImgRewardBar;  ///< its children are the seven marks
    Handle<Node> mImgRewardBarArrow;
    Handle<VyButton> mBtnMainReward;
    Handle<VyButton> mBtnSubReward;
    Handle<Text> mTxtRewardRate;
    Handle<Text> mTxtCoinCount;
    Handle<Node> mObjAdvanceEffect;
    Handle<Node> trsEffectLight;
    // The plain panel.
    Handle<Node> mObjRewardNode2;
    Handle<Text> mTxtNode2GoldCount;
    Handle<VyButton> mBtnGetNode2Reward;

    bool hadGetReward = false;
    int mRewardArrowStandIndex = 0;
};

}  // namespace rt::VyRace
