#pragma once

#include <memory>
#include <vector>

#include "race/flow/data/assets/GameSettingSo.h"
#include "shell/util/SceneSingleton.h"

namespace rt::VyRace {

/// A block of the store as the player has it. Entries change in place, so a view that holds one always sees current counts.
struct UIBuilderBlockData {
    std::shared_ptr<BlockSo> Config;          ///< never null
    std::shared_ptr<BlockSkinSo> SelectSkin;  ///< null for a block without skins
    int Capacity = 0;                         ///< copies free to place
    int MaxCapacity = 0;                      ///< copies owned
    std::vector<BuyingProgress> BuyingProgresses;
    int BuyCount = 0;  ///< owned copies that came from the store

    bool Unlocked() const { return Config->Type == BlockType::JetEngine || MaxCapacity > 0; }
};

/// A block's place in its tab, and its nearest unlocked neighbours there (-1 for none).
struct BuildDataIndexInfo {
    int ownIndex = -1;
    int maxIndex = -1;
    int preBlockId = -1;
    int nextBlockId = -1;
};

/// Fired at once whenever the inventory may have changed.
struct UIBuilderSystemDataChangedEvent {};

/// The block inventory behind the palette. Only jet engines run out; any other owned block can be placed again and again.
class UIBuilderSystem : public SceneSingleton<UIBuilderSystem> {
public:
    using Entry = std::shared_ptr<UIBuilderBlockData>;
    using Entries = std::vector<Entry>;

    static constexpr int CountOnePage = 8;

    /// Gives a new player the starting blocks, once. Call it before `Init`.
    void AddDefaultFreeBlockToSetting();
    /// Makes new entries from the store and the race record.
    void Init();

    /// These two give null for a block that the store does not offer.
    Entry GetUIBlockData(int blockId) const;
    std::shared_ptr<BlockSo> GetBlockSo(int blockId) const;

    /// The tab's entries in pages of `CountOnePage`; no page at all for an empty tab.
    std::vector<Entries> GetBlockDataWithTab(BlockTab tab) const;
    Entries SortTabShowData(BlockTab tab) const;
    /// The beginner's order: the latest purchases, then what is owned, then the rest.
    Entries GetDefaultBlockData() const;
    BuildDataIndexInfo GetBuildIndexInfo(int blockId) const;

    /// A copy goes onto the board, or comes back from it.
    void TakeBlock(int blockId);
    void ReturnBlock(int blockId);
    /// A copy is used up in a race. Neither saved nor announced.
    void RealTakeBlock(int blockId);
    /// Counts and presents a copy that the race record has just been given.
    void AddBlock(int blockId);

    /// A block is new from its purchase until the player has looked at it or used it. This is not saved.
    void AddNewUnlockedBlock(int blockId);
    void RemoveNewUnlockedBlock(int blockId);
    bool IsContainsNewUnlock(int blockId) const { return IndexOfNewUnlock(blockId) >= 0; }
    /// Counts from the oldest; -1 when the block is not new.
    int IndexOfNewUnlock(int blockId) const;
    bool IsContainsNewUnlockBlockByTab(BlockTab tab) const;

    /// Reads the chosen skins from the race record again.
    void RefreshSkinSelect();
    void SendChangeEvent();

private:
    Entries EntriesOfTab(BlockTab tab) const;
    Entries LeadEntries() const;
    Entry FindConsumable(int blockId) const;

    Entries mAllBlockBuildDataMap;  ///< in the store's order
    std::vector<int> _newUnlockBlockIdList;
};

}  // namespace rt::VyRace
