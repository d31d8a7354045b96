/*
 * Pages through one inventory tab with a fixed set of cells, a row of dots, and previous and next
 * buttons. Reload fetches the pages of a tab, and each change of page ends in ShowPage, which
 * clamps the number and redraws cells, dots and buttons. The pages stay in _dataSource until
 * another tab is loaded or the view is disabled. Presses of the next button are counted in the
 * preferences, so the nudge on its icon stays away in later sessions too.
 */
#include "race/ui/build/BlockGridView.h"

#include <algorithm>

#include "engine/core/values/Tally.h"
#include "engine/scene/data/Fields.h"
#include "engine/storage/Storage.h"
#include "engine/ui/graphics/Image.h"
#include "race/flow/AnalyticsLog.h"
#include "shell/GameLuncherEntry.h"
#include "shell/services/ads/AdComponent.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {
namespace {

constexpr std::string_view NextCountKey = "ClickBtnNextPackageCount";
/// The next button beckons until it has been pressed more often than this.
constexpr int HintedPresses = 3;
constexpr float HintPauseSeconds = 3;

int ClickBtnNextPackageCount() { return Storage::Prefs().GetInt(NextCountKey); }

}  // namespace

void PageIndexViewItem::SetSelect(bool select) {
    if (_selectedImage) _selectedImage->SetEnabled(select);
    if (_unselectedImage) _unselectedImage->SetEnabled(!select);
}

void PageIndexViewItem::Describe(Fields& fields) {
    fields("Selected", _selectedImage);
    fields("Unselected", _unselectedImage);
}

void BlockGridView::OnCreate() {
    for (BlockCellView* cell : GetNode().FindAllInChildren<BlockCellView>()) _items.emplace_back(cell);
    for (PageIndexViewItem* dot : GetNode().FindAllInChildren<PageIndexViewItem>()) _pageIndexItems.emplace_back(dot);
    if (_preBtn) _preBtn->Clicked.Listen(*this, [this] { OnPreClick(); });
    if (_nextBtn) _nextBtn->Clicked.Listen(*this, [this] { OnNextClick(); });
}

// Dropping the pages makes the next Reload fetch them again, even for the same tab.
void BlockGridView::OnDisable() {
    ClearNextHint();
    _dataSource.reset();
}

void BlockGridView::Reload(BlockTab tab) {
    if (_dataSource && tab == _curTab) return ShowPage(_currentIndex);

    // The same tab fetched again after a disable keeps its page number; ShowPage clamps it if
    // there are fewer pages now.
    if (tab != _curTab) _currentIndex = 0;
    _curTab = tab;
    _dataSource = UIBuilderSystem::Instance().GetBlockDataWithTab(tab);
    ShowPage(_currentIndex);
    if (mRectTrsNextPackageIcon && !nextPackageAnimSeq.IsAlive() && ClickBtnNextPackageCount() <= HintedPresses) {
        nextPackageAnimSeq = PlayNudge(*mRectTrsNextPackageIcon, HintPauseSeconds);
    }
}

void BlockGridView::ShowPage(int page) {
    // With three pages, 5 becomes 2 and -1 becomes 0. With none, the minimum is -1 and is lifted
    // to 0, so the next line has to check PageCount before it indexes.
    _currentIndex = std::max(std::min(page, PageCount() - 1), 0);
    UIBuilderSystem::Entries entries = PageCount() > 0 ? (*_dataSource)[std::size_t(_currentIndex)] : UIBuilderSystem::Entries{};
    // This is a copy, so the fetched page keeps its length. Cells beyond its end get null and go
    // empty; entries beyond the last cell are not shown.
    entries.resize(_items.size());
    for (std::size_t i = 0; i < _items.size(); ++i) _items[i]->SetData(entries[i]);

    for (int index = 0; const Handle<PageIndexViewItem>& dot : _pageIndexItems) {
        dot->GetNode().SetActive(index < PageCount());
        dot->SetSelect(index++ == _currentIndex);
    }
    if (_preBtn) _preBtn->GetNode().SetActive(_currentIndex > 0);
    if (_nextBtn) _nextBtn->GetNode().SetActive(_currentIndex + 1 < PageCount());
    AnalyticsLog::SwitchBuildPackage(_curTab, _currentIndex);
}

void BlockGridView::TurnPage(int step) {
    GameLuncherEntry::Ad->ShowInterstitial("翻页");
    ShowPage(_currentIndex + step);
}

void BlockGridView::OnNextClick() {
    TurnPage(1);
    const int presses = ClickBtnNextPackageCount();
    // A stored 3 is still counted up; a stored 4 ends the nudge and is no longer written.
    if (presses > HintedPresses) return ClearNextHint();
    Storage::Prefs().SetInt(NextCountKey, Tally(presses, 1));
}

void BlockGridView::ClearNextHint() {
    nextPackageAnimSeq.Kill();
    // A nudge killed halfway would leave the icon at an odd size.
    if (mRectTrsNextPackageIcon) mRectTrsNextPackageIcon->SetLocalScale(Vec3(1));
}

// Searches the loaded tab only, and turns to the first page that has the block.
bool BlockGridView::TurnToBlock(int blockId) {
    for (int page = 0; page < PageCount(); ++page) {
        if (std::ranges::none_of((*_dataSource)[std::size_t(page)], [blockId](const auto& entry) { return entry->Config->Id == blockId; }))
            continue;
        ShowPage(page);
        return true;
    }
    return false;
}

RectTransform* BlockGridView::GetBlockIconRectTransform(int blockId) const {
    for (const Handle<BlockCellView>& cell : _items) {
        if (RectTransform* icon = cell->GetBlockIconRectTransform(blockId)) return icon;
    }
    return nullptr;
}

void BlockGridView::Describe(Fields& fields) {
    fields("Previous", _preBtn);
    fields("Next", _nextBtn);
    fields("NextIcon", mRectTrsNextPackageIcon);
}

}  // namespace rt::VyRace
