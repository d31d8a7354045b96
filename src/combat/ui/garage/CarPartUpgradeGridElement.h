#pragma once

#include <vector>

#include "combat/data/CarPartLvMap.h"
#include "combat/ui/garage/CarPartCard.h"
#include "engine/scene/Component.h"

namespace rt {
class Text;
class VyButton;
}  // namespace rt

namespace rt::Combat {

/// One level of a part on the upgrade screen: owned, next to buy, or locked.
class CarPartUpgradeGridElement : public Component {
public:
    void Describe(Fields& fields) override;
    /// Hides the card when the part has no such level.
    void UpdateData(CarPartLvMap::Entry part, int level);

private:
    void OnCreate() override;
    bool IsNextLevel() const { return _part && _part->UnlockedLv + 1 == mLevel; }

    Handle<CarPartCard> _card;
    Handle<Node> mTrsBoughtNode, mTrsLockNode, mTrsArrow;
    Handle<VyButton> mBtnUpgrade;
    Handle<Text> mTxtBtnUpgradeDesc;

    CarPartLvMap::Entry _part;
    int mLevel = 0;
    bool mIsUnlockByGoldCoin = true;
};

/// One part's row of level cards.
class CarPartUpgradeGoupElement : public Component {
public:
    void UpdateData(CarPartLvMap::Entry part);
    void Refresh();

private:
    CarPartLvMap::Entry _part;
};

}  // namespace rt::Combat
