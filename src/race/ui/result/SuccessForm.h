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
    void FollowArrow();
    void ClearRewardArrowAnim();
    void OnClickBtnMainReward();
    void Claim(int rewardType, int goldCount, int rate);

    Handle<Text> _txtRankDesc;
    Handle<Node> _confetti;
    // The panel with the bar.
    Handle<Node> _rewardNode;
    Handle<Node> _rewardBar;  ///< its children are the seven marks
    Handle<Node> _arrow;
    Handle<VyButton> _btnMainReward;
    Handle<VyButton> _btnSubReward;
    Handle<Text> _txtRewardRate;
    Handle<Text> _txtCoinCount;
    Handle<Node> _advanceEffect;
    Handle<Node> _effectLight;
    // The plain panel.
    Handle<Node> _rewardNode2;
    Handle<Text> _txtNode2GoldCount;
    Handle<VyButton> _btnGetNode2Reward;

    bool _hadGetReward = false;
    int _rewardArrowStandIndex = 0;
};

}  // namespace rt::VyRace
