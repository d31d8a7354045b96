#pragma once

#include <optional>

#include "combat/ui/CombatFormBase.h"

namespace rt {
class RawImage;
class Text;
class VyButton;
}  // namespace rt

namespace rt::Combat {

/// What victory and defeat have in common: the player's car, the level's reward, and one claim for each opening.
/// It is opened with whether the player has won.
class CombatFightResultForm : public CombatFormBase {
public:
    void Describe(Fields& fields) override;

protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;

    void ShowReward(int gold, bool turnCar);
    bool CanClaim() const { return IsOpen() && !_isClaimed; }
    /// Pays and leaves the arena, which closes the form.
    void Claim(int gold, int multiple);

private:
    Handle<RawImage> _rawDisplayCar;
    Handle<Text> _textRewardDesc;
    bool mIsPlayerWin = false;
    bool _isClaimed = false;
    std::optional<int> _previewEntityId;
};

}  // namespace rt::Combat
