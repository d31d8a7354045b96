/*
 * Keeps one shared entry per block in the store, built by Init from the store's offers and the
 * player's record, and sorts, pages and updates these entries for the palette. Taking and
 * returning copies changes only the free count, while RealTakeBlock also lowers the record and the
 * owned count. Init replaces the entries, but later changes are made in place. Methods that
 * announce a change do so after updating, as listeners are called at once.
 */
#include "race/ui/inventory/UIBuilderSystem.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <tuple>

#include "engine/core/Log.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "race/flow/data/assets/GameSetting.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/forms/ClaimForm.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt::VyRace {
namespace {

/// The tabs that may each put one block at the head of tab All.
constexpr std::array SortedBlockTabs{BlockTab::Wheel, BlockTab::Body, BlockTab::Block, BlockTab::Special};
/// Before this level tab All keeps the beginner's order, on which the tutorial relies.
constexpr int FirstLevelWithLeads = 4;

RaceUserComponent& Record() { return *GameLuncherEntry::UserRacing; }

int IdOf(const UIBuilderSystem::Entry& entry) { return entry->Config->Id; }

}  // namespace

void UIBuilderSystem::AddDefaultFreeBlockToSetting() {
    // The saved flag, not the number of blocks, decides this, so starting blocks used up later are
    // not given again.
    if (Record().Data().HadGiveDefaultBlocks) return;
    for (const DefaultOwnBlock& gift : GameSetting::Instance().Setting().DefaultBlocksOwned) {
        if (!gift.Block) continue;
        // Only the shortfall is added: a gift of 3 to a player who has 1 adds 2.
        const int missing = gift.Count - int(Record().GetBlocksWithType(gift.Block->Id).size());
        if (missing > 0) Record().AddBlock(gift.Block->Id, missing, UnlockSource::BuilderStore);
    }
    Record().Data().HadGiveDefaultBlocks = true;
    Record().Save();
}

void UIBuilderSystem::Init() {
    mAllBlockBuildDataMap.clear();
    for (const BlockInBuildStore& offer : GameSetting::Instance().Setting().BlockInBuildStores) {
        // Skips offers without a block and repeated ids, so the first offer of a block wins and
        // ids stay unique for the lookups.
        if (!offer.Block || GetUIBlockData(offer.Block->Id)) continue;
        auto entry = std::make_shared<UIBuilderBlockData>();
        entry->Config = offer.Block;
        // Both counts start at the number owned, so a rebuild treats every copy as free to place.
        entry->Capacity = entry->MaxCapacity = int(Record().GetBlocksWithType(offer.Block->Id).size());
        entry->BuyCount = int(Record().GetBlocksWithUnlockSource(offer.Block->Id, UnlockSource::BuilderStore).size());
        entry->BuyingProgresses = offer.CopiedBuyingProgresses();
        mAllBlockBuildDataMap.push_back(std::move(entry));
    }
    // Skins are written into the entries, so the list has to be filled first.
    RefreshSkinSelect();
}

UIBuilderSystem::Entry UIBuilderSystem::GetUIBlockData(int blockId) const {
    const auto found = std::ranges::find(mAllBlockBuildDataMap, blockId, IdOf);
    return found == mAllBlockBuildDataMap.end() ? nullptr : *found;
}

std::shared_ptr<BlockSo> UIBuilderSystem::GetBlockSo(int blockId) const {
    const Entry entry = GetUIBlockData(blockId);
    return entry ? entry->Config : nullptr;
}

std::vector<UIBuilderSystem::Entries> UIBuilderSystem::GetBlockDataWithTab(BlockTab tab) const {
    std::vector<Entries> pages;
    for (const Entry& entry : SortTabShowData(tab)) {
        // A page is opened only when an entry needs it, so 17 entries give pages of 8, 8 and 1 and
        // there is never an empty last page.
        if (pages.empty() || std::ssize(pages.back()) == CountOnePage) pages.emplace_back();
        pages.back().push_back(entry);
    }
    return pages;
}

UIBuilderSystem::Entries UIBuilderSystem::SortTabShowData(BlockTab tab) const {
    if (tab != BlockTab::All) return EntriesOfTab(tab);
    if (Record().GetUILevelId() < FirstLevelWithLeads) return GetDefaultBlockData();

    const Entries leads = LeadEntries();
    // The leads come first and the remaining entries follow in store order. Leaving out the leads
    // from the second part keeps each block from appearing twice.
    Entries sorted = leads;
    std::ranges::copy_if(mAllBlockBuildDataMap, std::back_inserter(sorted),
                         [&](const Entry& entry) { return std::ranges::count(leads, entry) == 0; });
    return sorted;
}

UIBuilderSystem::Entries UIBuilderSystem::EntriesOfTab(BlockTab tab) const {
    Entries entries;
    std::ranges::copy_if(mAllBlockBuildDataMap, std::back_inserter(entries),
                         [tab](const Entry& entry) { return entry->Config->Tab == tab; });
    return entries;
}

/// What the level's terrain asks for comes first; a tab without such a block advertises its first locked one.
UIBuilderSystem::Entries UIBuilderSystem::LeadEntries() const {
    const auto suggestions = GameSetting::Instance().Terrain2BlockMapInfo().GetCurLvSuggestedBuildBlock();
    Entries leads;
    for (const BlockTab tab : SortedBlockTabs) {
        const Entries entries = EntriesOfTab(tab);
        // A suggestion that the store does not offer in this tab is no lead.
        if (const auto suggested = suggestions.find(tab); suggested != suggestions.end()) {
            if (const auto offered = std::ranges::find(entries, suggested->second, IdOf); offered != entries.end()) {
                // Suggestions go to the front and locked blocks to the back, so a later tab's
                // suggestion stands before an earlier one's. Suggestions for Wheel and Body with
                // locked blocks in Block and Special give Body, Wheel, Block, Special.
                leads.insert(leads.begin(), *offered);
                continue;
            }
        }
        // Jet engines count as unlocked even with no copies, so they are never picked here. A tab
        // with nothing locked adds no lead.
        if (const auto locked = std::ranges::find(entries, false, &UIBuilderBlockData::Unlocked); locked != entries.end())
            leads.push_back(*locked);
    }
    return leads;
}

UIBuilderSystem::Entries UIBuilderSystem::GetDefaultBlockData() const {
    const auto& catalogue = GameSetting::Instance().Setting().BlockSos;
    Entries sorted = mAllBlockBuildDataMap;
    std::ranges::stable_sort(sorted, {}, [&](const Entry& entry) {
        const auto listed = std::ranges::find(catalogue, entry->Config);
        // Smaller keys come first. New blocks at index 0, 1 and 2 give 0, -1 and -2, so the latest
        // leads, while a block that is not new gives 1 and follows them. Then false sorts before
        // true, which puts owned blocks ahead, and the catalogue position settles the rest, with
        // unlisted blocks first at -1.
        return std::tuple(-IndexOfNewUnlock(IdOf(entry)), entry->MaxCapacity == 0,
                          listed == catalogue.end() ? -1 : listed - catalogue.begin());
    });
    return sorted;
}

BuildDataIndexInfo UIBuilderSystem::GetBuildIndexInfo(int blockId) const {
    const Entry own = GetUIBlockData(blockId);
    if (!own) return {};
    const Entries entries = EntriesOfTab(own->Config->Tab);
    // The entries are shared pointers from the same list, so the block is sure to be found in its
    // own tab.
    BuildDataIndexInfo info{.ownIndex = int(std::ranges::find(entries, own) - entries.begin()), .maxIndex = int(entries.size()) - 1};
    for (int index = 0; const Entry& entry : entries) {
        // The previous id is overwritten up to the block itself, so the nearest one remains,
        // whereas the next id is set only once. With unlocked blocks at 0, 2 and 5 and the block
        // at 3, the results are those at 2 and 5.
        if (entry->Unlocked() && index < info.ownIndex) info.preBlockId = IdOf(entry);
        if (entry->Unlocked() && index > info.ownIndex && info.nextBlockId < 0) info.nextBlockId = IdOf(entry);
        ++index;
    }
    return info;
}

// Null for anything but a jet engine, which is how other blocks keep their counts when they are
// taken, returned or used.
UIBuilderSystem::Entry UIBuilderSystem::FindConsumable(int blockId) const {
    const Entry entry = GetUIBlockData(blockId);
    return entry && entry->Config->Type == BlockType::JetEngine ? entry : nullptr;
}

void UIBuilderSystem::TakeBlock(int blockId) {
    if (const Entry entry = FindConsumable(blockId)) {
        entry->Capacity = std::max(entry->Capacity - 1, 0);
        Log::Info("测试零件数量 TakeBlock id={0}; capacity={1} ; GetHashCode={2}", blockId, entry->Capacity, std::hash<Entry>{}(entry));
    }
    // Sent even when no count changed, as for a block that does not run out.
    SendChangeEvent();
}

void UIBuilderSystem::ReturnBlock(int blockId) {
    // The cap keeps the free copies from exceeding the owned ones if more come back than were
    // taken.
    if (const Entry entry = FindConsumable(blockId)) entry->Capacity = std::min(entry->Capacity + 1, entry->MaxCapacity);
    SendChangeEvent();
}

void UIBuilderSystem::RealTakeBlock(int blockId) {
    // The record decides: if it has no copy to remove, the entry stays as it is.
    if (!Record().RemoveBlock(blockId)) return;
    if (const Entry entry = FindConsumable(blockId)) {
        entry->MaxCapacity = std::max(entry->MaxCapacity - 1, 0);
        // The owned count is lowered first because it is the upper limit here, and it must not be
        // below 0 for the clamp to be valid. With 3 owned and 2 free, this leaves 2 owned and 1
        // free.
        entry->Capacity = std::clamp(entry->Capacity - 1, 0, entry->MaxCapacity);
    }
}

// Raises the entry's counts for any type of block but does not touch the record, which must
// already hold the copy. A block without an entry gets no claim form, yet the event is still sent.
void UIBuilderSystem::AddBlock(int blockId) {
    if (const Entry entry = GetUIBlockData(blockId)) {
        ++entry->BuyCount;
        ++entry->Capacity;
        ++entry->MaxCapacity;
        ClaimData claim;
        claim.desc = GameLuncherEntry::Localization->GetString(entry->Config->Des);
        claim.sprite = entry->Config->Sprite;
        UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, UIFormId::ClaimForm, std::vector{claim});
        AddNewUnlockedBlock(blockId);
    }
    SendChangeEvent();
}

void UIBuilderSystem::AddNewUnlockedBlock(int blockId) {
    // A block bought again while still new keeps its earlier place in the list.
    if (!IsContainsNewUnlock(blockId)) _newUnlockBlockIdList.push_back(blockId);
}

void UIBuilderSystem::RemoveNewUnlockedBlock(int blockId) {
    // Silent when the block was not new, so looking at the same block repeatedly causes no
    // refresh.
    if (std::erase(_newUnlockBlockIdList, blockId) > 0) SendChangeEvent();
}

int UIBuilderSystem::IndexOfNewUnlock(int blockId) const {
    const auto found = std::ranges::find(_newUnlockBlockIdList, blockId);
    return found == _newUnlockBlockIdList.end() ? -1 : int(found - _newUnlockBlockIdList.begin());
}

bool UIBuilderSystem::IsContainsNewUnlockBlockByTab(BlockTab tab) const {
    return std::ranges::any_of(EntriesOfTab(tab), [this](const Entry& entry) { return IsContainsNewUnlock(IdOf(entry)); });
}

void UIBuilderSystem::RefreshSkinSelect() {
    // Sends no event, so views learn of new skins only if the caller announces them or they read
    // the entries again.
    for (const Entry& entry : mAllBlockBuildDataMap) entry->SelectSkin = Record().GetWornSkin(*entry->Config);
}

void UIBuilderSystem::SendChangeEvent() { GameLuncherEntry::Event->FireNow(UIBuilderSystemDataChangedEvent{}); }

}  // namespace rt::VyRace
