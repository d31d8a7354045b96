/*
 * Keeps the list of placed blocks in step with the slot grid, the inventory and the cell colours.
 * A drop is checked, clears out what it displaces, takes its cells, and is judged by load only
 * after the joins have been worked out anew. Installing and uninstalling do not work out the joins
 * themselves; `RefreshBuildGrid` does, and the load, the colours and the list for the car rest on
 * its result.
 */
#include "race/builder/placing/BlockPlacer.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "race/builder/grid/SlotGrid.h"
#include "race/builder/grid/SlotGridCreator.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/ui/guide/GameGuideCtrl.h"
#include "race/ui/inventory/UIBuilderSystem.h"
#include "shell/GameLuncherEntry.h"
#include "shell/sound/UniversalSoundExtension.h"

namespace rt::VyRace {
namespace {

constexpr int InstallSoundId = 2;
constexpr int LiftSoundId = 3;

Vector3Int CellOf(const Component& slotOrBlock) { return SlotGrid::Instance().GetIndexByPosition(slotOrBlock.GetNode().Position()); }

bool Contains(const std::vector<Handle<Block>>& blocks, const Block& block) {
    return std::ranges::count(blocks, &block, &Handle<Block>::Get) > 0;
}

void AddOnce(std::vector<Block*>& blocks, Block* block) {
    if (std::ranges::count(blocks, block) == 0) blocks.push_back(block);
}

/// A car has one body, one jet engine and one of each special block.
bool Replaces(const BlockSo& dropped, const BlockSo& placed) {
    // Any body pushes out any other, and so it is with jet engines, but a special block pushes out
    // only its own id: dropping special 7 removes a placed 7 and leaves an 8.
    if (dropped.IsRoot) return placed.IsRoot;
    if (dropped.Type == BlockType::JetEngine) return placed.Type == BlockType::JetEngine;
    return dropped.Tab == BlockTab::Special && placed.Id == dropped.Id;
}

/// Joins each port of the slot to the one that faces it across the edge of its cell, if any.
void UpdateSlotRelation(const Slot& slot) {
    const auto neighbours = SlotGrid::Instance().GetSlotAround(slot);
    for (SlotPort* port : slot.Ports()) {
        SlotPort* partner = nullptr;
        for (const Slot* neighbour : neighbours) {
            if (!neighbour) continue;
            for (SlotPort* other : neighbour->Ports()) {
                if (port->Faces(*other) && port->Touches(*other)) partner = other;
            }
        }
        // Only this side is written; the partner gets its link when its own slot is visited, so
        // the update has to run over every placed slot. With no partner found this writes null,
        // which clears an earlier join.
        port->SetPortJoined(partner);
    }
}

bool CompareBuildGuideParamIsSame(const Block& block, const GuidedDrop& drop) {
    return block.Config->Id == drop.BlockId && CellOf(block) == drop.Cell;
}

}  // namespace

bool BlockPlacer::InstallBlock(Block& block, bool playSuccessSound) {
    return CheckConditionIsEqualGuideParams(block) && Install(block, playSuccessSound);
}

bool BlockPlacer::Install(Block& block, bool playSuccessSound) {
    if (!CheckConditionIsInBuildGridRange(block)) return false;
    if (IsPlaced(block)) {
        Log::Error("<size=26>BlockPlacer 这里不该有同样的文件存在{0}</size>", block.Config->Id);
        return true;
    }

    std::vector<Block*> displaced = FindOccupants(block);
    CheckUniqueBlock(block, displaced);
    // The old blocks go before the new one claims its cells. `UninstallBlock` does not refresh the
    // board, so one refresh below serves for all of them.
    for (Block* other : std::views::reverse(displaced)) UninstallBlock(*other);
    SuccessInstallNewBlock(block);
    RefreshBuildGrid(true);
    // A block that is not joined to the body adds nothing to the load, so it stays without a
    // check, and without a sound.
    if (!block.IsOnRootPath()) return true;

    // Both figures are read before the block is taken off again, so the event tells the load that
    // was refused. The body counts too: with a limit of 5, a body and four others pass, and a
    // sixth block is refused.
    const int load = GetNowLoadWeight();
    const int limit = GetMaxLoadWeight();
    if (load > limit) {
        UninstallBlock(block);
        RefreshBuildGrid(true);
        BlockPlacerOutOfCountEvent.Emit(load, limit);
        return false;
    }
    if (playSuccessSound) UniversalSoundExtension::PlaySound(*GameLuncherEntry::Sound, InstallSoundId);
    return true;
}

bool BlockPlacer::CheckConditionIsEqualGuideParams(const Block& block) const {
    const GameGuideCtrl* guide = GameGuideCtrl::TryInstance();
    if (!guide || !guide->IsLimitingPlacement()) return true;
    const auto drop = guide->ExpectedDrop();
    // A tutorial that limits placement but expects no drop at the moment refuses every block.
    return drop && CompareBuildGuideParamIsSame(block, *drop);
}

bool BlockPlacer::CheckConditionIsInBuildGridRange(const Block& block) const {
    return std::ranges::none_of(block.Slots(), [](const Slot* slot) { return SlotGrid::Instance().IsOutOfRange(CellOf(*slot)); });
}

std::vector<Block*> BlockPlacer::FindOccupants(const Block& block) const {
    std::vector<Block*> occupants;
    for (const Slot* slot : block.Slots()) {
        if (const Slot* occupant = SlotGrid::Instance().GetSlotByIndex(CellOf(*slot))) AddOnce(occupants, occupant->Block.Get());
    }
    return occupants;
}

void BlockPlacer::CheckUniqueBlock(const Block& block, std::vector<Block*>& displaced) const {
    for (Block* placed : PlacedBlocks()) {
        if (Replaces(*block.Config, *placed->Config)) AddOnce(displaced, placed);
    }
}

void BlockPlacer::SuccessInstallNewBlock(Block& block) {
    UIBuilderSystem::Instance().TakeBlock(block.Config->Id);
    SlotGrid& grid = SlotGrid::Instance();
    Node& node = block.GetNode();
    for (Slot* slot : block.Slots()) {
        const Vector3Int cell = CellOf(*slot);
        // Shifts the whole block so that this slot lands on its cell. With the node at 10.2, the
        // slot at 11.2 and the cell at 11, the node moves to 10. The other slots move along, which
        // is why each cell is worked out inside the loop, after the shifts before it.
        node.SetPosition(node.Position() - slot->GetNode().Position() + grid.GetGridPositionByGridIndex(cell));
        grid.AddSlotToIndex(*slot, cell);
    }
    if (block.IsRoot) mRootBlock = &block;
    TotalUsedBlockDic.emplace_back(&block);
    block.SuccessInstalled();
}

void BlockPlacer::ChangeGridBlockToFloatState(Block& block) {
    if (!IsPlaced(block)) return;
    UIBuilderSystem::Instance().ReturnBlock(block.Config->Id);
    ClearBlockData(block, false);
    RefreshBuildGrid(true);
    // Must follow the refresh, which clears the cell colours before it paints.
    ShowSuggestInstalledPosColor(block);
    block.PrepareInstalled();
    UniversalSoundExtension::PlaySound(*GameLuncherEntry::Sound, LiftSoundId);
}

void BlockPlacer::UninstallBlock(Block& block) {
    if (!IsPlaced(block)) return;
    UIBuilderSystem::Instance().ReturnBlock(block.Config->Id);
    ClearBlockData(block, true);
}

void BlockPlacer::ClearBuildGridData() {
    // `PlacedBlocks` hands over a copy, so the uninstalls can shrink the real list during the
    // loop.
    for (Block* block : PlacedBlocks()) UninstallBlock(*block);
}

void BlockPlacer::ClearBlockData(Block& block, bool removeEntity) {
    for (const Slot* slot : block.Slots()) SlotGrid::Instance().RemoveSlot(*slot);
    for (SlotPort* port : block.Ports()) {
        if (!port->PortJoined()) continue;
        // The partner is reached through this port, so its link has to be cut before this one.
        port->PortJoined()->SetPortJoined(nullptr);
        port->SetPortJoined(nullptr);
        port->SetOnRootPath(false);
    }

    const auto isGone = [&](const Handle<Block>& other) { return !other || other.Get() == &block; };
    std::erase_if(TotalUsedBlockDic, isGone);
    std::erase_if(FunctionalBlockDic, isGone);
    if (isGone(mRootBlock)) mRootBlock = nullptr;
    // Last, because the lines above still need the block's slots, ports and address.
    if (removeEntity) block.Remove();
}

void BlockPlacer::RefreshBuildGrid(bool updateMsg) {
    if (!SlotGrid::TryInstance() || !SlotGridCreator::TryInstance()) return;  // the board is being unloaded
    // The joins come first: the colours and the current load are read from them.
    RefreshBlockSlotState();
    RefreshGridRender();
    if (updateMsg) BlockPlacerPlaceEvent.Emit(GetNowLoadWeight(), GetMaxLoadWeight());
}

void BlockPlacer::RefreshBlockSlotState() {
    for (const Block* block : PlacedBlocks()) {
        for (SlotPort* port : block->Ports()) port->SetOnRootPath(false);
        for (const Slot* slot : block->Slots()) UpdateSlotRelation(*slot);
    }

    // Breadth first from the body; the list is its own queue.
    FunctionalBlockDic.clear();
    if (mRootBlock) FunctionalBlockDic.push_back(mRootBlock);
    // The size is read anew each turn because the loop itself lengthens the list, and an index
    // survives the reallocation that would break an iterator. `Contains` stops cycles. If the body
    // is joined to A, A to B, and C stands loose, the list becomes body, A, B, and the load is 3.
    for (std::size_t next = 0; next < FunctionalBlockDic.size(); ++next) {
        for (SlotPort* port : FunctionalBlockDic[next]->Ports()) {
            port->SetOnRootPath(true);
            const SlotPort* partner = port->PortJoined();
            if (partner && !Contains(FunctionalBlockDic, *partner->Slot->Block)) FunctionalBlockDic.push_back(partner->Slot->Block);
        }
    }
}

void BlockPlacer::RefreshGridRender() const {
    SlotGridCreator& board = SlotGridCreator::Instance();
    board.ClearColor();
    for (const GridItem& cell : SlotGrid::Instance().Grids()) {
        if (!cell.Slot) continue;
        board.SetItemBlue(cell.Index);
        for (const SlotPort* port : cell.Slot->Ports()) {
            if (!port->PortJoined()) board.SetItemGreen(Neighbour(cell.Index, port->AdjustDirection));
        }
    }
}

void BlockPlacer::ShowSuggestInstalledPosColor(const Block& block) const {
    const std::vector<SlotPort*> ownPorts = block.Ports();
    // Ports that touch another port of the same block are seams inside it and offer no place for a
    // neighbour. In a block of two slots, touching ports between the two are passed over.
    const auto isOuter = [&](const SlotPort* port) {
        return std::ranges::none_of(ownPorts, [&](const SlotPort* other) { return other != port && other->Touches(*port); });
    };
    for (const GridItem& cell : SlotGrid::Instance().Grids()) {
        if (!cell.Slot) continue;
        for (const SlotPort* port : cell.Slot->Ports()) {
            // `Touches` is not asked here, as the block may still be somewhere else on the board.
            const bool fits = std::ranges::any_of(ownPorts, [&](const SlotPort* own) { return own->Faces(*port) && isOuter(own); });
            if (fits && !port->PortJoined()) SlotGridCreator::Instance().SetItemGreen(Neighbour(cell.Index, port->AdjustDirection));
        }
    }
}

bool BlockPlacer::IsPlaced(const Block& block) const { return Contains(TotalUsedBlockDic, block); }

std::vector<Block*> BlockPlacer::PlacedBlocks() const {
    std::vector<Block*> blocks;
    for (const Handle<Block>& block : TotalUsedBlockDic) {
        if (block) blocks.push_back(block.Get());
    }
    return blocks;
}

bool BlockPlacer::IsExistBlockTypeInGrid(BlockType type) const {
    return std::ranges::any_of(PlacedBlocks(), [type](const Block* block) { return block->Config->Type == type; });
}

BuildCarErrorCode BlockPlacer::GetBlocksForCar(std::vector<BlockDataForCar>& blocks) const {
    // Emptied first, so an error code comes with no blocks.
    blocks.clear();
    if (!mRootBlock) return BuildCarErrorCode::NoBody;
    if (GetNowLoadWeight() > GetMaxLoadWeight()) return BuildCarErrorCode::MoreMaxLoadweight;
    if (!IsExistBlockTypeInGrid(BlockType::Wheel)) return BuildCarErrorCode::NoWheel;

    const Vector3Int rootCell = CellOf(*mRootBlock);
    for (const Handle<Block>& block : FunctionalBlockDic) {
        if (!block) continue;
        const Vec3 onBoard = block->GetNode().Position();
        // The body is given by its cell, with x set to 0, and the rest by their place in the
        // body's space. A body in cell (4, 2, 5) is listed at (0, 2, 5).
        const Vec3 inCar = block->IsRoot ? Vec3(0, rootCell.y, rootCell.z) : mRootBlock->GetNode().InverseTransformPoint(onBoard);
        blocks.push_back({block->Config, inCar, onBoard});
    }
    return BuildCarErrorCode::None;
}

void BlockPlacer::SaveBuildDataToLocal() const {
    std::vector<BlackAssemblySetting>& layout = GameLuncherEntry::UserRacing->ActivatedAssemblySettings();
    layout.clear();
    // Loose blocks are saved as well; the x of the cell is not stored.
    for (const Block* block : PlacedBlocks()) {
        const Vector3Int cell = CellOf(*block);
        layout.push_back({.IndexY = cell.y, .IndexZ = cell.z, .BlockId = block->Config->Id});
    }
    GameLuncherEntry::UserRacing->SaveCurrentCarportAssemlySettings();
}

/// Entities outlive scenes, so the blocks must be sent away. The grid and the inventory may be gone by now.
void BlockPlacer::OnDestroy() {
    FunctionalBlockDic.clear();
    mRootBlock = nullptr;
    // The list is emptied before the first removal, so code run by `Remove` cannot find blocks in
    // it that are already on their way out.
    for (const Handle<Block>& block : std::exchange(TotalUsedBlockDic, {})) {
        if (block) block->Remove();
    }
}

}  // namespace rt::VyRace
