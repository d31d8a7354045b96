#pragma once

#include "combat/ui/fight/CombatFightResultForm.h"
#include "engine/tween/Tween.h"

namespace rt {
class Image;
}

namespace rt::Combat {

/// Victory: take the reward as it is, or watch a video for the multiple under a running arrow.
class CombatFightWinForm : public CombatFightResultForm {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;

    void ShowData();
    void StartRewardBar();
    void CheckSegment();
    void ClaimWithVideo();
    void ClaimPlain();
    void ClaimVictory(int gold);

    Handle<Node> _goWindow, _goAdvanceEffect, _trsEffectLight;
    Handle<Node> _rewardBar;  ///< its children are the marks of the segments
    Handle<Node> _rewardBarArrow;
    Handle<Image> _imagePanel;
    Handle<Text> _textRewardRate, _textCoinCount;
    Handle<VyButton> _btnVipReward, _btnComReward;

    int _winReward = 0;
    int mRewardMultiple = 1;
    int mRewardArrowStandIndex = -1;  ///< the segment under the arrow
    Tween _backdropFade, MainRewardAnimSeq, effectLightAnimSeq, _advanceEffectAnim;
};

}  // namespace rt::Combat
