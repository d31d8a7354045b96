/*
 * Shows one part in a palette cell and turns touches on it into drags or purchases. SetData stores
 * the part and Refresh draws it, also noting which currency the buy button will use. Drags go
 * through BuildPartEntityMgr under the level id remembered at their start, while purchases go to
 * CombatGameCoreMgr. OnInit has to run before the cell can react, since it connects both buttons.
 */
#include "combat/ui/garage/CombatBuildBlockElement.h"

#include "combat/build/BuildPartEntityMgr.h"
#include "combat/flow/CombatGameCoreMgr.h"
#include "combat/ui/CarPartDisplay.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/Clip.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/controls/SimpleButton.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::Combat {

void CombatBuildBlockElement::Describe(Fields& fields) {
    fields.Required("ObjNode", _objNode);
    fields.Required("ImgBorder", _imgBorder);
    fields.Required("BtnTouchRect", _btnTouchRect);
    fields.Required("BtnCoinBuy", _btnCoinBuy);
    fields.Required("TxtCoinBuyDesc", _txtCoinBuyDesc);
    fields.Required("ImgIcon", _imgIcon);
    fields.Required("ObjMask", _objMask);
    fields.Required("ObjMaxLv", _objMaxLv);
    fields.Required("MaskBorder", _maskBorder);
}

void CombatBuildBlockElement::OnInit() {
    _btnTouchRect->OnBeginDragEvent.Listen(*this, [this] { BeginDrag(); });
    _btnTouchRect->OnInDragingEvent.Listen(*this, [this](Vec2 point) {
        // A drag that began on an empty cell or a locked part left the id at 0, so its movement is
        // ignored.
        if (_draggedLvId != 0) BuildPartEntityMgr::Instance().OnDragEntity(point);
    });
    // The exchange hands over the id and clears it in one step, so the next drag starts from 0
    // again.
    _btnTouchRect->OnEndDragEvent.Listen(*this,
                                         [this] { BuildPartEntityMgr::Instance().CallOffDragEntity(std::exchange(_draggedLvId, 0)); });
    _btnCoinBuy->Clicked.Listen(*this, [this] { BuyNextLevel(mIsUseGoldToUpgrade); });
}

void CombatBuildBlockElement::SetData(CarPartLvMap::Entry part) {
    mCarPartLvData = std::move(part);
    _objNode->SetActive(mCarPartLvData != nullptr);
    Refresh();
}

void CombatBuildBlockElement::Refresh() {
    const auto row = mCarPartLvData ? CarPartDisplay::ShownRow(*mCarPartLvData) : nullptr;
    if (!row) return;
    CarPartDisplay::ShowIcon(*_imgIcon, *row);
    UniversalUIExtension::SetOverSprite(*_imgBorder, "CombatCommon", fmt::format("battle_cell{}", row->Level));

    // With level 3 unlocked this looks for row 4; with level 0 it looks for row 1, which unlocks
    // the part. No row means the top level, which hides the buy button.
    const auto next = CarPartDisplay::RowOf(*mCarPartLvData, mCarPartLvData->UnlockedLv + 1);
    const bool isLocked = mCarPartLvData->UnlockedLv < 1;
    _objMask->SetActive(isLocked);
    _maskBorder->SetEnabled(isLocked);
    _objMaxLv->SetActive(!next);
    _btnCoinBuy->GetNode().SetActive(next != nullptr);
    if (!next) return;
    CarPartPrice price = CarPartDisplay::PriceOf(*mCarPartLvData, *next);
    // Kept for the click, so that the purchase uses the currency the label was made for.
    mIsUseGoldToUpgrade = price.IsGold;
    _txtCoinBuyDesc->SetText(std::move(price.Label));
}

RectTransform& CombatBuildBlockElement::GetDragRectTransform() const { return _imgBorder->Frame(); }

void CombatBuildBlockElement::BeginDrag() {
    if (!mCarPartLvData) return;
    // A locked part creates no drag entity; the gesture tries to buy its first level instead,
    // without gold.
    if (mCarPartLvData->UnlockedLv < 1) return BuyNextLevel(false);
    _draggedLvId = GetCarPartLvId(*mCarPartLvData);
    BuildPartEntityMgr::Instance().CreateDragEntity(_draggedLvId);
}

void CombatBuildBlockElement::BuyNextLevel(bool useGold) {
    // The button reaches into the hole of the tutorial's mask, and what is bought then would not be saved.
    if (CombatGameCoreMgr::Instance().IsInGuiding()) return;
    if (mCarPartLvData) CombatGameCoreMgr::Instance().UpgradeCarPartLv(mCarPartLvData->PartType, mCarPartLvData->PartId, false, useGold);
}

}  // namespace rt::Combat
