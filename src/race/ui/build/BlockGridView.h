#pragma once

#include <optional>
#include <vector>

#include "race/ui/build/BlockCellView.h"

namespace rt::VyRace {

/// One of the dots under the palette.
class PageIndexViewItem : public Component {
public:
    void SetSelect(bool select);
    void Describe(Fields& fields) override;

private:
    Handle<Image> _selectedImage;
    Handle<Image> _unselectedImage;
};

/// The palette: one tab of the inventory, a page at a time.
class BlockGridView : public Component {
public:
    /// Reloading the tab that is showing keeps its order and its page, so that nothing moves under the player's finger.
    void Reload(BlockTab tab);
    /// False when the tab has no such block.
    bool TurnToBlock(int blockId);
    /// Null unless a cell is showing that block.
    RectTransform* GetBlockIconRectTransform(int blockId) const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override;

    int PageCount() const { return _dataSource ? int(_dataSource->size()) : 0; }
    void ShowPage(int page);
    void TurnPage(int step);
    void OnPreClick() { TurnPage(-1); }
    void OnNextClick();
    void ClearNextHint();

    Handle<VyButton> _preBtn;
    Handle<VyButton> _nextBtn;
    Handle<Node> mRectTrsNextPackageIcon;
    std::vector<Handle<BlockCellView>> _items;
    std::vector<Handle<PageIndexViewItem>> _pageIndexItems;

    BlockTab _curTab = BlockTab::All;
    std::optional<std::vector<UIBuilderSystem::Entries>> _dataSource;
    int _currentIndex = 0;
    Tween nextPackageAnimSeq;
};

}  // namespace rt::VyRace
