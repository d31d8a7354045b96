/*
 * Shows the items of the player's car as a column of buttons and spends one owned block on each
 * accepted press. `Show` gets its buttons from `LayoutBtn`, which reuses child nodes before it
 * makes new ones, and then binds each to an item through `Init`. Buttons are hidden and kept, so
 * whatever they show has to be set again at every `Show`.
 */
#include "race/ui/hud/BlockItemButtonGroup.h"

#include "engine/scene/data/Fields.h"
#include "engine/scene/data/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/data/DataNodeComponent.h"
#include "race/builder/car/CarBuilderEntity.h"
#include "race/builder/car/items/Item.h"
#include "race/flow/GameProgressMgr.h"
#include "race/flow/data/assets/GameSetting.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/ui/guide/GameGuideDefine.h"
#include "race/ui/inventory/UIBuilderSystem.h"
#include "shell/GameLuncherEntry.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {
namespace {

constexpr float ButtonGap = 35;  ///< canvas units; the whole column also sits this far below its centre
constexpr float EmptyAlpha = 0.5f;

}  // namespace

void ItemEffectBtn::Describe(Fields& fields) {
    fields.Required("ItemIcon", _itemIcon);
    fields.Required("ProgressBar", _progressBar);
    fields.Required("CountLabel", _countLabel);
}

void ItemEffectBtn::OnCreate() {
    GetNode().GetOrAdd<VyButton>().Clicked.Listen(*this, [this] { OnClick(); });
}

void ItemEffectBtn::Init(Handle<BlockItem> item) {
    if (!item) return;
    // Has to come first: this overload empties `_item` and zeroes the count, and would wipe the
    // values set below.
    Init(*item->Config());
    _itemCount = static_cast<int>(GameLuncherEntry::UserRacing->GetBlocksWithType(item->Config()->Id).size());
    _item = std::move(item);
    RefreshItemCount();
}

// With no item and a count of 0, the button reads "x0" at half opacity, its bar stays empty and
// `OnClick` turns every press away.
void ItemEffectBtn::Init(const BlockSo& config) {
    _item = {};
    _itemCount = 0;
    _progressBar->FillAmount = 0;
    _itemIcon->OverrideSprite = config.ItemIcon;
    RefreshItemCount();
}

void ItemEffectBtn::OnUpdate() {
    // The bar empties as the cooldown advances: a progress of 0.25 leaves it three quarters full.
    if (_item) _progressBar->FillAmount = 1 - _item->CdProcess();
}

void ItemEffectBtn::RefreshItemCount() {
    _countLabel->SetText(fmt::format("x{0}", _itemCount));
    GetNode().GetOrAdd<CanvasGroup>().Alpha = _itemCount > 0 ? 1 : EmptyAlpha;
}

void ItemEffectBtn::OnClick() {
    GameProgressMgr& progress = GameProgressMgr::Instance();
    CarBuilderEntity* car = progress.PlayerDataInGame ? progress.PlayerDataInGame->Entity.Get() : nullptr;
    // All the checks come before the first change, so a refused press costs nothing.
    if (_itemCount == 0 || !_item || _item->CoolingDown() || !car) return;
    progress.IsUseCarAccelerator = true;
    --_itemCount;
    RefreshItemCount();
    // The number on the button is a copy taken in `Init`, so the count and the inventory must both
    // go down by one here, or they drift apart.
    UIBuilderSystem::Instance().RealTakeBlock(_item->Config()->Id);
    car->EffectItem(*_item);
    // `GuideBuildAccFsmStep3` waits for this flag to end the booster lesson.
    GameLuncherEntry::DataNode->SetData(GuideDataNodeDefine::DN_BuildFormClickAccBtn, true);
}

void BlockItemButtonGroup::Describe(Fields& fields) { fields.Required("ButtonTemplate", _buttonTemplate); }

// Buttons beyond the number of items are not hidden here, so `Hide` has to run between two shows,
// as `GameForm` does when it closes.
void BlockItemButtonGroup::Show(const std::vector<Handle<BlockItem>>& items) {
    const std::vector<ItemEffectBtn*> buttons = LayoutBtn(static_cast<int>(items.size()));
    for (std::size_t index = 0; index < buttons.size(); ++index) buttons[index]->Init(items[index]);
    if (!items.empty() || GameLuncherEntry::UserRacing->GetUILevelId() == 1) return;
    // The first jet engine among the default blocks stands in. If there is none, the column stays
    // empty.
    for (const DefaultOwnBlock& owned : GameSetting::Instance().Setting().DefaultBlocksOwned) {
        if (!owned.Block || owned.Block->Type != BlockType::JetEngine) continue;
        for (ItemEffectBtn* placeholder : LayoutBtn(1)) placeholder->Init(*owned.Block);
        break;
    }
}

void BlockItemButtonGroup::Hide() {
    for (const auto& button : GetNode().Children()) button->SetActive(false);
}

std::vector<ItemEffectBtn*> BlockItemButtonGroup::LayoutBtn(int count) {
    std::vector<ItemEffectBtn*> buttons;
    for (int index = 0; index < count; ++index) {
        // A new button becomes a child of this node, so the next call finds it and makes no second
        // one.
        Node& button = index < GetNode().ChildCount() ? *GetNode().Child(index) : _buttonTemplate->Instantiate(&GetNode());
        const float pitch = button.GetOrAdd<RectTransform>().Size().y + ButtonGap;
        button.SetActive(true);
        button.SetLocalScale(Vec3(1));
        // Centres the column and then lowers it by the gap. Three buttons 115 high have a pitch of
        // 150 and sit at -185, -35 and 115; a single one sits at -35.
        button.SetLocalPosition({0, (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch - ButtonGap, 0});
        if (auto* logic = button.Get<ItemEffectBtn>()) buttons.push_back(logic);
    }
    return buttons;
}

}  // namespace rt::VyRace
