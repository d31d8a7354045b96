#pragma once

#include <vector>

#include "combat/data/CarLayout.h"
#include "shell/forms/MatchFormBase.h"

namespace rt::Combat {

/// The match screen before a fight. It stays up until the arena is ready.
class CombatMatchPlayerForm : public MatchFormBase {
    Standing PlayerStanding() const override;
    void DisplayPreview(RawImage& playerCar, RawImage& opponentCar) override;
    void ReleasePreviews() override;
    void OnOpponentFound() override;
    void OnAnimFinish() override;
    void ShowCar(RawImage& image, const CarLayout& parts, bool isPlayerCar);

    std::vector<int> mLoadedEntityIdArray;  ///< of the two previews
};

}  // namespace rt::Combat
