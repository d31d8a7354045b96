#pragma once

#include <array>
#include <memory>

#include "shell/forms/MatchFormBase.h"

namespace rt::VyRace {

class PreviewCameraGraphicCtrl;

/// The race's match screen: the build on the board against the level's opponent. It closes itself.
class MatchPlayerForm final : public MatchFormBase {
    Standing PlayerStanding() const override;
    void DisplayPreview(RawImage& playerCar, RawImage& opponentCar) override;
    void ReleasePreviews() override;
    void OnOpponentFound() override;
    void EndSlideIn() override;
    void OnAnimFinish() override;

    std::array<std::shared_ptr<PreviewCameraGraphicCtrl>, 2> _previews;
};

}  // namespace rt::VyRace
