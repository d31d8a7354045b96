/*
 * Lays out the store as sections of rows and keeps the views for reuse. Build takes a section view
 * for each entry of the data, and the section takes and places its rows and returns its height,
 * from which the next position follows. Release deactivates the views, which is what marks them as
 * idle for TakeView. A row keeps its own copy of its data and leaves price and payment to
 * BuyButton.
 */
#include "race/ui/store/BuilderStoreViews.h"

#include <algorithm>

#include "engine/scene/data/Fields.h"
#include "engine/scene/data/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/event/EventComponent.h"
#include "race/flow/data/record/UserData.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {
namespace {

// In GoldLabel the placeholders stand for colour, cost and sprite index, in that order; PlainLabel
// takes the cost alone.
constexpr PriceStyle StorePrices{
    .GoldLabel = "<color={0}>{1}</color> <sprite={2}>",
    .ShortColor = "#E5E5E5",
    .PlainLabel = "{0}  <sprite=0>",
    .VideoKey = "Code28",
    .AdSource = "商店购买",
    .GoldSourceId = 3,
};

/// Shows an idle view of the pool, or else a new one. Null when the template is missing.
template <class TView>
TView* TakeView(std::vector<Handle<TView>>& pool, const std::shared_ptr<Template>& source, Node& parent) {
    // A view counts as idle by its own active flag, and handles whose view has gone are passed
    // over.
    const auto idle = std::ranges::find_if(pool, [](const Handle<TView>& view) { return view && !view->GetNode().IsActiveSelf(); });
    if (idle == pool.end()) return source ? pool.emplace_back(&source->Instantiate(&parent).GetOrAdd<TView>()).Get() : nullptr;
    (*idle)->GetNode().SetActive(true);
    return idle->Get();
}

RectTransform& RectOf(const Component& view) { return view.GetNode().GetOrAdd<RectTransform>(); }

}  // namespace

void BuilderStoreItemView::OnCreate() {
    if (_buyBtn) _buyBtn->Clicked.Listen(*this, [this] { OnBuyClick(); });
}

void BuilderStoreItemView::SetData(BuilderStoreItemData item) {
    _data = std::move(item);
    Refresh();
}

void BuilderStoreItemView::Refresh() {
    // A refresh can arrive through the record's event before SetData has given the row a block.
    if (!_data.Config || !_price || !_buyBtn) return;
    const bool endless = _data.Config->Tab == BlockTab::Item;
    const int steps = int(_data.BuyingProgresses.size());
    if (_iconImg) _iconImg->SourceSprite = _data.Config->Sprite;
    if (_nameLabel) _nameLabel->SetText(_data.Config->TName());
    if (_amountLabel) _amountLabel->SetText(TextUtility::Format("{0}/{1}", _data.BuyCount, endless ? "∞" : std::to_string(steps)));

    if (!endless && _data.BuyCount >= steps) return _price->ShowSoldOut();
    // BuyCount is the index of the next step. With three steps and one copy bought, the row reads
    // "1/3" and offers step 1; at three it is sold out. An endless block stays at its last step,
    // so after five purchases it still offers step 2.
    const BuyingProgress& step = _data.BuyingProgresses[std::size_t(std::min(_data.BuyCount, steps - 1))];
    _price->Offer(StorePrices, step.Cost, step.UnlockType);
    _buyBtn->SetGray(_price->IsShortOfGold());
}

void BuilderStoreItemView::OnBuyClick() {
    if (!_data.Config || !_price) return;
    // With a video the callback may come after the row has gone or has been given another block.
    // The purchase is granted in any case, through the captured block, but the count goes up only
    // if the row still shows that block.
    _price->Buy([row = Handle(this), block = _data.Config](bool byVideo) {
        BuyButton::GrantBlock(*block, true, byVideo);
        if (!row || row->_data.Config != block) return;
        ++row->_data.BuyCount;
        row->Refresh();
    });
}

void BuilderStoreItemView::Describe(Fields& fields) {
    fields("Icon", _iconImg);
    fields("NameLabel", _nameLabel);
    fields("Amount", _amountLabel);
    fields("BuyButton", _buyBtn);
    fields("Price", _price);
}

float BuilderStoreSectionView::SetData(const BuilderStoreSectionData& section) {
    float top = _titleHeight;
    for (const BuilderStoreItemData& item : section.Items) {
        BuilderStoreItemView* row = TakeView(_itemViewPool, _itemTemplate, GetNode());
        if (!row) break;
        RectOf(*row).SetSize({_itemWidth, _itemHeight});
        // Negative because y grows upwards while the rows run down from the top.
        RectOf(*row).SetAnchoredPosition({_itemLeftPadding, -top});
        row->SetData(item);
        top += _itemHeight + _itemOffsetY;
    }
    // Takes back the gap added after the last row. With the default sizes two rows sit at 60 and
    // 266, top ends at 472, and the height is 472 - 30 + 30 = 472.
    const float height = top - _itemOffsetY + _itemBottomPadding;
    RectOf(*this).SetHeight(height);
    if (_title) UniversalUIExtension::SetLocalText(*_title, section.SectionTitle);
    return height;
}

void BuilderStoreSectionView::Release() {
    for (const auto& row : _itemViewPool) {
        // The rows are deactivated one by one because TakeView looks at each row's own flag;
        // hiding the section alone would not free them.
        if (row) row->GetNode().SetActive(false);
    }
    GetNode().SetActive(false);
}

void BuilderStoreSectionView::Describe(Fields& fields) {
    fields("TitleHeight", _titleHeight);
    fields("ItemHeight", _itemHeight);
    fields("ItemWidth", _itemWidth);
    fields("ItemOffsetY", _itemOffsetY);
    fields("ItemLeftPadding", _itemLeftPadding);
    fields("ItemBottomPadding", _itemBottomPadding);
    fields("ItemTemplate", _itemTemplate);
    fields("Title", _title);
}

void BuilderStoreView::OnEnable() {
    // A change in the user's record can make a price affordable or not, so the rows are priced
    // again.
    _recordChanged = GameLuncherEntry::Event->Subscribe<UserDataChangedEvent>([this](const UserDataChangedEvent&) {
        for (BuilderStoreItemView* row : GetNode().FindAllInChildren<BuilderStoreItemView>()) row->Refresh();
    });
}

void BuilderStoreView::Build(RectTransform& contentView) {
    float top = 0;
    // Expects the views of the last build to have been released, since those still active are not
    // reused and new ones would be added beside them.
    for (const BuilderStoreSectionData& section : UIBuilderStore::GetData()) {
        BuilderStoreSectionView* view = TakeView(_sectionViewPool, _sectionTemplate, contentView.GetNode());
        if (!view) break;
        const float height = view->SetData(section);
        RectOf(*view).SetAnchoredPosition({0, -top});
        // Set before the offset is added, so no gap follows the last section. Heights of 472 and
        // 266 put the second section at -482 and make the content 748 high.
        contentView.SetHeight(top + height);
        top += height + _sectionOffset;
    }
}

void BuilderStoreView::Release() {
    for (const auto& section : _sectionViewPool) {
        if (section) section->Release();
    }
}

void BuilderStoreView::Describe(Fields& fields) {
    fields("SectionOffset", _sectionOffset);
    fields("SectionTemplate", _sectionTemplate);
}

}  // namespace rt::VyRace
