/*
 * Shows a part's levels as a row of cards and buys the next one from its card. The group passes
 * its part to the cards among its children and numbers them from 1; a card compares its number
 * with the unlocked level to choose its state. It also remembers whether the price on show was in
 * gold, so that a click pays the way the label said.
 */
#include "combat/ui/CarPartUpgradeGridElement.h"

#include "combat/flow/CombatGameCoreMgr.h"
#include "combat/ui/CarPartDisplay.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/VyButton.h"

namespace rt::Combat {

void CarPartCard::Describe(Fields& fields) {
    fields.Required("ImgBg", _imgBg);
    fields.Required("ImgIcon", _imgIcon);
    fields.Required("TxtTitleDesc", _txtTitleDesc);
    fields.Required("TxtLvDesc", _txtLvDesc);
}

void CarPartCard::ShowCarPart(const DRCarPartAttrConfig* row) {
    GetNode().SetActive(row != nullptr);
    if (!row) return;
    UniversalUIExtension::SetOverSprite(*_imgBg, "CombatUpgrade", fmt::format("grade_pnl{}", row->Level));
    CarPartDisplay::ShowIcon(*_imgIcon, *row);
    _txtTitleDesc->SetText(CarPartDisplay::Title(*row));
    _txtLvDesc->SetText(CarPartDisplay::Description(*row));
}

void CarPartUpgradeGridElement::Describe(Fields& fields) {
    fields.Required("Card", _card);
    fields.Required("TrsBoughtNode", _trsBoughtNode);
    fields.Required("TrsLockNode", _trsLockNode);
    fields.Required("TrsArrow", _trsArrow);
    fields.Required("BtnUpgrade", _btnUpgrade);
    fields.Required("TxtBtnUpgradeDesc", _txtBtnUpgradeDesc);
}

void CarPartUpgradeGridElement::OnCreate() {
    // The level is compared again at the click, which also covers a card that has not been given a
    // part yet.
    _btnUpgrade->Clicked.Listen(*this, [this] {
        if (IsNextLevel()) CombatGameCoreMgr::Instance().UpgradeCarPartLv(_part->PartType, _part->PartId, true, _isUnlockByGoldCoin);
    });
}

void CarPartUpgradeGridElement::UpdateData(CarPartLvMap::Entry part, int level) {
    _part = std::move(part);
    _level = level;
    const auto row = CarPartDisplay::RowOf(*_part, level);
    GetNode().SetActive(row != nullptr);
    if (!row) return;

    _card->ShowCarPart(row.get());
    // With level 2 unlocked, cards 1 and 2 are bought, card 3 has the arrow and the button, and
    // cards from 4 on are locked. With nothing unlocked, card 1 has the button but no arrow, as no
    // level comes before it.
    _trsBoughtNode->SetActive(level <= _part->UnlockedLv);
    _trsLockNode->SetActive(level > _part->UnlockedLv + 1);
    _trsArrow->SetActive(IsNextLevel() && level > 1);
    _btnUpgrade->GetNode().SetActive(IsNextLevel());
    CarPartPrice price = CarPartDisplay::PriceOf(*_part, *row);
    _isUnlockByGoldCoin = price.IsGold;
    _txtBtnUpgradeDesc->SetText(std::move(price.Label));
}

void CarPartUpgradeGoupElement::UpdateData(CarPartLvMap::Entry part) {
    _part = std::move(part);
    Refresh();
}

void CarPartUpgradeGoupElement::Refresh() {
    if (!_part) return;
    int level = 0;
    // The level follows the order in which the children are found, so moving a card in the scene
    // changes the level it shows. Surplus cards hide themselves, because the table has no row for
    // them.
    for (CarPartUpgradeGridElement* card : GetNode().FindAllInChildren<CarPartUpgradeGridElement>(true)) card->UpdateData(_part, ++level);
}

}  // namespace rt::Combat
