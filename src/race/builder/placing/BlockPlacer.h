#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "race/builder/config/BlockDataForCar.h"
#include "race/builder/grid/Block.h"
#include "shell/util/SceneSingleton.h"

namespace rt::VyRace {

/// Passes the current and the largest load.
using BlockPlacerPlaceHandler = Signal<int, int>;

/// The rules of the builder: which blocks stand on the board, which of them are joined to the body, and what may be added.
class BlockPlacer : public SceneSingleton<BlockPlacer> {
public:
    /// Raised after every change of the board.
    BlockPlacerPlaceHandler BlockPlacerPlaceEvent;
    /// A block was refused because the body could not carry it.
    BlockPlacerPlaceHandler BlockPlacerOutOfCountEvent;
    /// No rule raises these two: a surplus item replaces the earlier one instead.
    BlockPlacerPlaceHandler BlockPlacerOutOfMaxItem;
    BlockPlacerPlaceHandler BlockPlacerOutOfMaxItemInSame;

    /// Puts a dropped block into the cells under it, in place of whatever is in its way. False when the tutorial, the board's
    /// edge or the load forbids it; the caller then removes the block. What it displaced is gone even so.
    bool InstallBlock(Block& block, bool playSuccessSound);
    /// The same for a block of a ready layout: silent, and none of the tutorial's business.
    bool RestoreBlock(Block& block) { return Install(block, false); }
    /// Takes a placed block off the board and into the player's hand.
    void ChangeGridBlockToFloatState(Block& block);
    /// Returns a placed block to the inventory.
    void UninstallBlock(Block& block);
    /// Returns every block to the inventory.
    void ClearBuildGridData();

    /// Works out the joins and colours the cells; with `updateMsg` it also reports the load.
    void RefreshBuildGrid(bool updateMsg);
    /// Marks the cells in which the block could be joined to another.
    void ShowSuggestInstalledPosColor(const Block& block) const;

    /// The number of blocks joined to the body, the body included.
    int GetNowLoadWeight() const { return int(FunctionalBlockDic.size()); }
    int GetMaxLoadWeight() const { return mRootBlock ? mRootBlock->Config->LoadWeight : 0; }
    /// Loose blocks count too.
    bool IsExistBlockTypeInGrid(BlockType type) const;
    /// Every block on the board, oldest first.
    std::vector<Block*> PlacedBlocks() const;
    /// The body, and then what is joined to it.
    const std::vector<Handle<Block>>& GetValidBlocs() const { return FunctionalBlockDic; }
    Block* ActivatedRootBlock() const { return mRootBlock.Get(); }
    /// What the camera looks at while the player builds.
    Node& RootPosition() const { return GetNode(); }

    /// Lists the body and what is joined to it; nothing when the build cannot race.
    BuildCarErrorCode GetBlocksForCar(std::vector<BlockDataForCar>& blocks) const;
    /// Saves the board as the current carport's layout.
    void SaveBuildDataToLocal() const;

    /// Whether the running tutorial step allows this block in this cell.
    bool CheckConditionIsEqualGuideParams(const Block& block) const;
    bool CheckConditionIsInBuildGridRange(const Block& block) const;

private:
    void OnDestroy() override;

    bool Install(Block& block, bool playSuccessSound);
    bool IsPlaced(const Block& block) const;
    std::vector<Block*> FindOccupants(const Block& block) const;
    void CheckUniqueBlock(const Block& block, std::vector<Block*>& displaced) const;
    void SuccessInstallNewBlock(Block& block);
    void ClearBlockData(Block& block, bool removeEntity);
    void RefreshBlockSlotState();
    void RefreshGridRender() const;

    std::vector<Handle<Block>> TotalUsedBlockDic;
    std::vector<Handle<Block>> FunctionalBlockDic;
    Handle<Block> mRootBlock;
};

}  // namespace rt::VyRace
