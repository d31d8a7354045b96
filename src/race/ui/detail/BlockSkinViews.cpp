/*
 * Lets the player choose or buy a block's skins from a grid of cells. A tap on an unlocked cell
 * goes straight to Select, while a purchase passes through Unlock first. Select writes the choice
 * to the record and then raises the cell's signal, which the grid passes on to its own listeners.
 * The detail form answers by reloading, and that fills these cells again.
 */
#include "race/ui/detail/BlockSkinViews.h"

#include "engine/scene/data/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "race/flow/AnalyticsLog.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/ui/inventory/UIBuilderSystem.h"
#include "shell/forms/ClaimForm.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {
namespace {

constexpr PriceStyle SkinPrices{
    .GoldLabel = "<color={0}>{1}</color><sprite={2}>",
    .ShortColor = "#E5E5E5",
    .PlainLabel = "{0} <sprite=0>",
    .VideoKey = "Code25",
    .AdSource = "皮肤",
    .GoldSourceId = 2,
};

constexpr float LockedAlpha = 0.5f;

}  // namespace

void BlockSkinCellView::OnCreate() {
    if (_unlockBtn) _unlockBtn->Clicked.Listen(*this, [this] { UnlockClick(); });
    // The whole cell acts as a button, added here if the node has none. Taps on a cell that is
    // still locked, or not yet filled, do nothing.
    GetNode().GetOrAdd<VyButton>().Clicked.Listen(*this, [this] {
        if (_data && _data->Unlocked) Select(this, *_data->Skin.Skin);
    });
}

void BlockSkinCellView::SetData(const BlockSkinDetailData& skin) {
    // Kept for later taps, which act on the skin that was set last.
    _data = skin;
    if (_icon) _icon->SourceSprite = skin.Skin.Skin->Sprite;
    if (_nameLabel) UniversalUIExtension::SetLocalText(*_nameLabel, skin.Skin.Skin->Name);
    if (_contentCanvasGroup) _contentCanvasGroup->Alpha = skin.Unlocked ? 1 : LockedAlpha;
    if (_lockIcon) _lockIcon->Opacity = skin.Unlocked ? 0 : 1;
    if (_selectIcon) _selectIcon->Opacity = skin.Select ? 1 : 0;
    // The price comes last because a cell without one is finished here.
    if (!_price) return;
    _price->GetNode().SetActive(!skin.Unlocked);
    _price->Offer(SkinPrices, skin.Skin.Cost, skin.Unlocked ? UnlockType::None : skin.Skin.UnlockType);
}

void BlockSkinCellView::UnlockClick() {
    // The callback holds a handle and the skin itself rather than reading the cell's data. Unlock
    // still needs the skin after Select, whose signal can refill the cell with new data, and the
    // cell may be gone when the purchase completes.
    if (_data && _price) _price->Buy([cell = Handle(this), skin = _data->Skin.Skin](bool byVideo) { Unlock(cell, *skin, byVideo); });
}

void BlockSkinCellView::Unlock(const Handle<BlockSkinCellView>& cell, const BlockSkinSo& skin, bool byVideo) {
    // The skin is owned before it is selected, and both are recorded before the block is looked
    // up. If that lookup fails, only the claim form and the analytics entry are skipped.
    GameLuncherEntry::UserRacing->AddBlockSkin(skin.BlockId, skin.Id, UnlockSource::BuilderStore);
    Select(cell, skin);
    const auto block = UIBuilderSystem::Instance().GetBlockSo(skin.BlockId);
    if (!block) return;
    const ClaimData claim{.desc = GameLuncherEntry::Localization->GetString(block->Des), .sprite = skin.Sprite};
    UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, UIFormId::ClaimForm, std::vector{claim});
    AnalyticsLog::item_get_skin(block->Id, skin.Id, byVideo, int(block->Type));
}

void BlockSkinCellView::Select(const Handle<BlockSkinCellView>& cell, const BlockSkinSo& skin) {
    // The record is written before anyone is told, since the listeners load their data anew. The
    // signal comes last and is the only step that needs the cell.
    GameLuncherEntry::UserRacing->SetBlockSkinSelect(skin.BlockId, skin.Id);
    UIBuilderSystem::Instance().RefreshSkinSelect();
    UIBlockDetailSystem::SendEvent();
    if (cell) cell->OnBlockSkinCellViewSelect.Emit();
}

void BlockSkinCellView::Describe(Fields& fields) {
    fields("Content", _contentCanvasGroup);
    fields("Icon", _icon);
    fields("NameLabel", _nameLabel);
    fields("Lock", _lockIcon);
    fields("Chosen", _selectIcon);
    fields("BuyButton", _unlockBtn);
    fields("Price", _price);
}

void BlockSkinGridView::OnCreate() {
    // Listening once here is enough, as SetData reuses these cells and creates none.
    for (BlockSkinCellView* cell : GetNode().FindAllInChildren<BlockSkinCellView>(true))
        cell->OnBlockSkinCellViewSelect.Listen(*this, [this] { OnBlockSkinGridViewSelect.Emit(); });
}

void BlockSkinGridView::SetData(const BlockDetailData& data) {
    // The index stops at the number of skins, so with 3 skins and 5 cells the last 2 are hidden.
    // With 7 skins and 5 cells, 2 skins are not shown.
    for (std::size_t index = 0; BlockSkinCellView * cell : GetNode().FindAllInChildren<BlockSkinCellView>(true)) {
        cell->GetNode().SetActive(index < data.Skins.size());
        if (index < data.Skins.size()) cell->SetData(data.Skins[index++]);
    }
}

}  // namespace rt::VyRace
