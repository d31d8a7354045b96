#pragma once

#include "race/ui/common/RaceFormBase.h"

namespace rt::VyRace {

/// A plainer request for a rating, with no reward. It has no row in the UIForm table, and is opened by its asset's path.
class IosGameScoreForm final : public RaceFormBase {
public:
    /// Where a poor rating would ask what is wrong; there is nowhere to send that.
    void OpenFeedBackPanel() {}
    void ClosePanel() { GetNode().Destroy(); }

private:
    void OnInit(const std::any& userData) override;

    void InitScreen();
    void OnStarBtnClick(int index);
    void OnCloseBtnClick() { Close(); }

    Handle<Node> starNode;  ///< its children are the star buttons, each with the lit star as its first child
};

}  // namespace rt::VyRace
