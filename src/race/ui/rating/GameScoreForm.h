#pragma once

#include "race/ui/common/RaceFormBase.h"

namespace rt {
class VyButton;
}

namespace rt::VyRace {

/// Asks for one to five stars. Four or five lead on to the store's review, and earn gold.
class GameScoreForm final : public RaceFormBase {
public:
    /// Counts from 0, as all star indexes do.
    static constexpr int FirstGoodStar = 3;

    void Describe(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    /// Lights the stars up to this one.
    void ShowStarScore(int index);
    void OnClickBtnScore(int index);
    void GiveGoodReward();

    Handle<Node> mRectTrsBtnScoreRootNode;   ///< its children are the star buttons
    Handle<Node> mRectTrsScoreStarRootNode;  ///< its children are the lit stars
    Handle<VyButton> mBtnClose;
    bool isCompletedClick = false;
};

}  // namespace rt::VyRace
