/*
 * Shows a part in the build palette, starts its drag onto the grid and sells its next level. The
 * begin, move and end events of a drag are tied together by `_draggedLvId`, which is 0 unless a
 * drag entity was created. Refresh stores the way of paying along with the price label, and the
 * buy button uses what was stored.
 */
#include "combat/ui/CombatBuildBlockElement.h"

#include "combat/build/BuildPartEntityMgr.h"
#include "combat/flow/CombatGameCoreMgr.h"
#include "combat/ui/CarPartDisplay.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "shell/ui/SimpleButton.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/VyButton.h"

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
}

void CombatBuildBlockElement::OnInit() {
    _btnTouchRect->OnBeginDragEvent.Listen(*this, [this] { BeginDrag(); });
    // A drag that began on an empty or locked cell created no entity, so its moves are ignored.
    _btnTouchRect->OnInDragingEvent.Listen(*this, [this](Vec2 point) {
        if (_draggedLvId != 0) BuildPartEntityMgr::Instance().OnDragEntity(point);
    });
    // The exchange hands over the id and clears it in one go, so the next drag starts from 0.
    _btnTouchRect->OnEndDragEvent.Listen(*this,
                                         [this] { BuildPartEntityMgr::Instance().CallOffDragEntity(std::exchange(_draggedLvId, 0)); });
    _btnCoinBuy->Clicked.Listen(*this, [this] { BuyNextLevel(_isUseGoldToUpgrade); });
}

void CombatBuildBlockElement::SetData(CarPartLvMap::Entry part) {
    _part = std::move(part);
    _objNode->SetActive(_part != nullptr);
    Refresh();
}

void CombatBuildBlockElement::Refresh() {
    const auto row = _part ? CarPartDisplay::ShownRow(*_part) : nullptr;
    if (!row) return;
    CarPartDisplay::ShowIcon(*_imgIcon, *row);
    UniversalUIExtension::SetOverSprite(*_imgBorder, "CombatCommon", fmt::format("battle_cell{}", row->Level));

    // At level 0 the row shown and the next row are both level 1, so the button sells the very
    // level pictured. At level 2 the picture is of 2 and the price is for 3. At the top there is
    // no next row, and the mark for it replaces the button.
    const auto next = CarPartDisplay::RowOf(*_part, _part->UnlockedLv + 1);
    _objMask->SetActive(_part->UnlockedLv < 1);
    _objMaxLv->SetActive(!next);
    _btnCoinBuy->GetNode().SetActive(next != nullptr);
    if (!next) return;
    CarPartPrice price = CarPartDisplay::PriceOf(*_part, *next);
    _isUseGoldToUpgrade = price.IsGold;
    _txtCoinBuyDesc->SetText(std::move(price.Label));
}

RectTransform& CombatBuildBlockElement::GetDragRectTransform() const { return _imgBorder->Frame(); }

void CombatBuildBlockElement::BeginDrag() {
    if (!_part) return;
    // Dragging a locked part asks to unlock it instead. Gold is refused here because level 1 is
    // priced in videos, and `_draggedLvId` stays 0.
    if (_part->UnlockedLv < 1) return BuyNextLevel(false);
    _draggedLvId = GetCarPartLvId(_part->PartType, _part->PartId, _part->UnlockedLv);
    BuildPartEntityMgr::Instance().CreateDragEntity(_draggedLvId);
}

void CombatBuildBlockElement::BuyNextLevel(bool useGold) {
    // The button reaches into the hole of the tutorial's mask, and what is bought then would not be saved.
    if (CombatGameCoreMgr::Instance().IsInGuiding()) return;
    if (_part) CombatGameCoreMgr::Instance().UpgradeCarPartLv(_part->PartType, _part->PartId, false, useGold);
}

}  // namespace rt::Combat
