#pragma once

#include <vector>

#include "combat/data/CarPartLvMap.h"
#include "engine/scene/Component.h"

namespace rt {
class Image;
class Text;
class VyButton;
}  // namespace rt

namespace rt::Combat {

/// The face of a level card: a frame in the level's colour, with the part's picture, name and numbers.
class CarPartCard : public Component {
public:
    void Describe(Fields& fields) override;
    /// Null hides the card.
    void ShowCarPart(const DRCarPartAttrConfig* row);

private:
    Handle<Image> _imgBg, _imgIcon;
    Handle<Text> _txtTitleDesc, _txtLvDesc;
};

/// One level of a part on the upgrade screen: owned, next to buy, or locked.
class CarPartUpgradeGridElement : public Component {
public:
    void Describe(Fields& fields) override;
    /// Hides the card when the part has no such level.
    void UpdateData(CarPartLvMap::Entry part, int level);

private:
    void OnCreate() override;
    bool IsNextLevel() const { return _part && _part->UnlockedLv + 1 == _level; }

    Handle<CarPartCard> _card;
    Handle<Node> _trsBoughtNode, _trsLockNode, _trsArrow;
    Handle<VyButton> _btnUpgrade;
    Handle<Text> _txtBtnUpgradeDesc;

    CarPartLvMap::Entry _part;
    int _level = 0;
    bool _isUnlockByGoldCoin = true;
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
