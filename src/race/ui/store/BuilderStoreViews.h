#pragma once

#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "race/ui/store/BuyButton.h"
#include "race/ui/store/UIBuilderStore.h"

namespace rt {
class RectTransform;
class Template;
class VyButton;
}  // namespace rt

// Sections and rows are made from templates when first needed, and wait inactive between openings. Lengths are canvas units.
namespace rt::VyRace {

/// A row: a block, how many copies were bought, and the price of the next.
class BuilderStoreItemView : public Component {
public:
    void SetData(BuilderStoreItemData item);
    void Refresh();
    void OnBuyClick();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Handle<Image> _iconImg;
    Handle<Text> _nameLabel;
    Handle<Text> _amountLabel;
    Handle<VyButton> _buyBtn;
    Handle<BuyButton> _price;
    BuilderStoreItemData _data;
};

class BuilderStoreSectionView : public Component {
public:
    /// Returns the height that it has taken.
    float SetData(const BuilderStoreSectionData& section);
    void Release();

    void Describe(Fields& fields) override;

private:
    float _titleHeight = 60;
    float _itemHeight = 176;
    float _itemWidth = 816;
    float _itemOffsetY = 30;
    float _itemLeftPadding = 20;
    float _itemBottomPadding = 30;
    std::shared_ptr<Template> _itemTemplate;
    Handle<Text> _title;
    std::vector<Handle<BuilderStoreItemView>> _itemViewPool;
};

class BuilderStoreView : public Component {
public:
    /// Fills the scrolling content with the sections, and makes it as high as they are.
    void Build(RectTransform& contentView);
    void Release();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { _recordChanged.Reset(); }

    float _sectionOffset = 10;
    std::shared_ptr<Template> _sectionTemplate;
    std::vector<Handle<BuilderStoreSectionView>> _sectionViewPool;
    Subscription _recordChanged;
};

}  // namespace rt::VyRace
