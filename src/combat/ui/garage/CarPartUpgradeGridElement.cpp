/*
 * Shows the levels of one car part as a row of cards and sends a click on the next level to
 * CombatGameCoreMgr. The group keeps the part and hands it to each card with a level; the card
 * compares that level with UnlockedLv to pick its state.
 */
#include "combat/ui/garage/CarPartUpgradeGridElement.h"

#include "combat/flow/CombatGameCoreMgr.h"
#include "combat/ui/CarPartDisplay.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/text/Text.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::Combat {

void CarPartUpgradeGridElement::Describe(Fields& fields) {
    fields.Required("Card", _card);
    fields.Required("TrsBoughtNode", mTrsBoughtNode);
    fields.Required("TrsLockNode", mTrsLockNode);
    fields.Required("TrsArrow", mTrsArrow);
    fields.Required("BtnUpgrade", mBtnUpgrade);
    fields.Required("TxtBtnUpgradeDesc", mTxtBtnUpgradeDesc);
}

void CarPartUpgradeGridElement::OnCreate() {
    mBtnUpgrade->Clicked.Listen(*this, [this] {
        // The level is compared again at the click, as UnlockedLv may have changed since the card
        // was drawn.
        if (IsNextLevel()) CombatGameCoreMgr::Instance().UpgradeCarPartLv(_part->PartType, _part->PartId, true, mIsUnlockByGoldCoin);
    });
}

void CarPartUpgradeGridElement::UpdateData(CarPartLvMap::Entry part, int level) {
    // Part and level must be stored first, because IsNextLevel reads both below.
    _part = std::move(part);
    mLevel = level;
    const auto row = CarPartDisplay::RowOf(*_part, level);
    GetNode().SetActive(row != nullptr);
    if (!row) return;

    // With UnlockedLv at 2, levels 1 and 2 are bought, 3 can be bought, and 4 upwards are locked.
    const bool isLocked = level > _part->UnlockedLv + 1;
    _card->ShowCarPart(row.get(), !isLocked);
    mTrsBoughtNode->SetActive(level <= _part->UnlockedLv);
    mTrsLockNode->SetActive(isLocked);
    mTrsArrow->SetActive(IsNextLevel() && level > 1);
    mBtnUpgrade->GetNode().SetActive(IsNextLevel());
    CarPartPrice price = CarPartDisplay::PriceOf(*_part, *row);
    mIsUnlockByGoldCoin = price.IsGold;
    mTxtBtnUpgradeDesc->SetText(std::move(price.Label));
}

void CarPartUpgradeGoupElement::UpdateData(CarPartLvMap::Entry part) {
    _part = std::move(part);
    Refresh();
}

void CarPartUpgradeGoupElement::Refresh() {
    if (!_part) return;
    int level = 0;
    // Levels count from 1 in the order the cards are found.
    for (CarPartUpgradeGridElement* card : GetNode().FindAllInChildren<CarPartUpgradeGridElement>(true)) card->UpdateData(_part, ++level);
}

}  // namespace rt::Combat
