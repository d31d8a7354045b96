/*
 * Decides whether a part fits on the board, keeps the list of placed parts and works out which of
 * them are linked to the main body. Each change to the list ends in RefreshContainerDisplay, which
 * rebuilds the cell marks, the linked list and the colours from scratch. The list is thus the one
 * source, and the rest is derived from it. A main body always stands first in the list, which both
 * the test for one and the search for links rely on.
 */
#include "combat/build/CarPartPlacer.h"

#include <algorithm>

#include "combat/build/BuildGridMgr.h"
#include "engine/core/Log.h"
#include "framework/entity/EntityComponent.h"
#include "shell/GameLuncherEntry.h"

namespace rt::Combat {
namespace {

using Part = CarPartPlacer::Part;
using Parts = std::vector<Handle<Part>>;
using enum InstallResultEnum;

/// Null once the launcher scene has gone, which is before the parts do.
BuildGridContainerCtrl* FindBoard() { return BuildGridMgr::Instance ? BuildGridMgr::Instance->GridContainerCtrl.Get() : nullptr; }

// Compares addresses, so two parts of the same kind and level stay distinct.
bool Contains(const Parts& parts, const Part& part) { return std::ranges::find(parts, &part, &Handle<Part>::Get) != parts.end(); }

CarLayout LayoutOf(const Parts& parts) {
    CarLayout layout;
    for (const auto& part : parts) {
        if (part) layout.push_back(part->Placement());
    }
    return layout;
}

std::string ToText(IVec2 cell) { return fmt::format("({}, {})", cell.x, cell.y); }

void Hide(const Part& part) { GameLuncherEntry::Entity->HideEntity(part.Id()); }

void MarkCells(const BuildGridContainerCtrl& board, Part& part) {
    for (const CarPartGridData& cell : part.GetCarPartData().GetShapeActivatedGridDataList()) {
        const IVec2 index = part.Data().CorePivotInContainerPos + cell.InternalPos;
        if (BuildGridCellItem* item = board.GetGridCellItem(index)) item->MarkGridBeUsed(part, cell);
        // Cells beside an open port are marked as well. This may hit cells of other parts or of
        // this one, but Used outranks the mark, so the order of parts does not matter.
        for (const CombatDirectionEnum side : AllDirections) {
            BuildGridCellItem* neighbour = board.GetGridCellItem(index + StepOf(side));
            if (neighbour && cell.PortIsActivated(side)) neighbour->MarkGridBeLinked();
        }
    }
}

}  // namespace

InstallResultEnum CarPartPlacer::CheckInstallNewCarPart(Part& part, const std::optional<GuideInstalledInfo>& guideInfo) {
    return Install(part, guideInfo, "BuildPartEntityMgr");
}

// Passes no tutorial position, so a turned part is checked against the board alone.
InstallResultEnum CarPartPlacer::RotateCarPart(Part& part) { return Install(part, {}, "旋转零件"); }

// All checks come before the first change, so a refused part leaves the board and its own position
// as they were. The part must already stand at the wanted place, as its cell is read from the
// core's world position.
InstallResultEnum CarPartPlacer::Install(Part& part, const std::optional<GuideInstalledInfo>& guideInfo, std::string_view logPrefix) {
    const BuildGridContainerCtrl* board = FindBoard();
    const CarPartShapeData& shape = part.GetCarPartData();
    const std::optional<IVec2> pivot = board ? board->WorldPosToGridInnerIndex(shape.GetCorePivotWorldPos()) : std::nullopt;
    if (!pivot) {
        Log::Info("<color=#ff0000>{} 核心点不在有效容器范围内</color>", logPrefix);
        return PivotNotInContainer;
    }
    if (guideInfo && *pivot != guideInfo->InstalledPos) return NotInGuidePos;

    for (const CarPartGridData& cell : shape.GetShapeActivatedGridDataList()) {
        // Example: pivot (6, 3) with a shape cell at (1, 0) needs board cell (7, 3), which is
        // valid only while the outer ring is shown.
        if (board->IsInActivatedContainerRange(*pivot + cell.InternalPos)) continue;
        Log::Info("{} 零件细胞{}不在有效容器内,检测{}", logPrefix, ToText(cell.InternalPos), ToText(*pivot + cell.InternalPos));
        return CellNotInContainer;
    }
    const bool isMainBody = part.Row().Is(CarPartTypeEnum::MainBody);
    // Checked before the used cells, so a second main body gets this answer even over another
    // part, and AutoInstallNewCarPart does not try to turn it.
    if (isMainBody && HasMainBody()) {
        Log::Info("{} 已存在主体零件", logPrefix);
        return ExistMainBody;
    }
    for (const CarPartGridData& cell : shape.GetShapeActivatedGridDataList()) {
        const BuildGridCellItem* item = board->GetGridCellItem(*pivot + cell.InternalPos);
        if (item && !item->GridCellBeUsed()) continue;
        Log::Info("{} {}已被其它零件占用了", logPrefix, ToText(*pivot + cell.InternalPos));
        return ExistOtherPart;
    }

    // Set before the refresh, which finds the part's cells from this pivot.
    part.Data().CorePivotInContainerPos = *pivot;
    part.SetWorldPos(board->GetGridCellWorldPos(*pivot));
    Parts& parts = mTotalCarPartInGridContainer;
    // A main body goes to the front, where HasMainBody looks for it; other parts keep the order in
    // which they were placed.
    parts.emplace(isMainBody ? parts.begin() : parts.end(), &part);
    RefreshContainerDisplay();
    return Success;
}

InstallResultEnum CarPartPlacer::FixedInstallNewCarPart(Part& part, const std::optional<GuideInstalledInfo>& guideInfo) {
    const InstallResultEnum result = CheckInstallNewCarPart(part, guideInfo);
    if (result != Success) Hide(part);
    return result;
}

InstallResultEnum CarPartPlacer::AutoInstallNewCarPart(Part& part) {
    const InstallResultEnum result = CheckInstallNewCarPart(part);
    // Turning moves the cells around the pivot, so it can help only when they were the trouble,
    // not when the pivot is off the board or a main body exists.
    const bool turningMayHelp = result == ExistOtherPart || result == CellNotInContainer;
    // One turn fewer than there are directions, as the first has just been tried.
    if (result == Success || (turningMayHelp && SpinUntilInstalled(part, DirectionCount - 1))) return Success;
    Hide(part);
    // The reason of the first try, not that of the last turn.
    return result;
}

void CarPartPlacer::ClockwiseSpinCarPartEntity(Part& part) {
    // A full round: the last turn brings back the direction the part started with, so a part that
    // fitted before finds its old place again if no other direction suits.
    if (!SpinUntilInstalled(part, DirectionCount)) Hide(part);
}

bool CarPartPlacer::SpinUntilInstalled(Part& part, int turns) {
    // The shape turns before the check, which reads its cells. After a failure the part keeps its
    // last direction.
    for (int turn = 0; turn < turns; ++turn) {
        part.GetCarPartData().SelfClockwiseSpinOnce();
        part.UpdateDisplayDirectionFrom(true);
        if (RotateCarPart(part) == Success) return true;
    }
    return false;
}

void CarPartPlacer::RemoveCarPartFromContainer(Part& part) {
    std::erase_if(mTotalCarPartInGridContainer, [&](const Handle<Part>& other) { return other.Get() == &part; });
    RefreshContainerDisplay();
}

void CarPartPlacer::ClearContainer() {
    // The list is emptied before the parts are hidden, so the loop runs over a copy that nothing
    // else touches.
    for (const auto& part : std::exchange(mTotalCarPartInGridContainer, {})) {
        if (part) Hide(*part);
    }
    RefreshContainerDisplay();
}

void CarPartPlacer::RefreshContainerDisplay() {
    mLinkedCarPartQueue.clear();
    // Drops parts whose entity has gone, since the loops below use the handles unchecked. The
    // order is kept, so the main body stays in front.
    std::erase_if(mTotalCarPartInGridContainer, [](const Handle<Part>& part) { return !part; });
    BuildGridContainerCtrl* board = FindBoard();
    if (!board) return;

    // The marks never lower a colour, so old ones have to be cleared first.
    board->Clean();
    for (const auto& part : mTotalCarPartInGridContainer) MarkCells(*board, *part);
    // Without a main body the linked list stays empty, and every part is coloured as not linked.
    if (HasMainBody()) SearchCarPartLinkedRelation(*board, *mTotalCarPartInGridContainer.front());
    for (const auto& part : mTotalCarPartInGridContainer) part->SetLinkedColor(Contains(mLinkedCarPartQueue, *part));
}

void CarPartPlacer::SearchCarPartLinkedRelation(const BuildGridContainerCtrl& board, Part& part) {
    // Added before its neighbours are searched, which ends the recursion on rings: if A links to B
    // and B back to A, A is already in the list. The main body thus comes first.
    mLinkedCarPartQueue.emplace_back(&part);
    for (const CarPartGridData& cell : part.GetCarPartData().GetShapeActivatedGridDataList()) {
        for (const CombatDirectionEnum side : AllDirections) {
            const BuildGridCellItem* item = board.GetGridCellItem(part.Data().CorePivotInContainerPos + cell.InternalPos + StepOf(side));
            if (!item || !item->GridCellBeUsed()) continue;
            const auto& [other, otherCell] = *item->GetBeUsedRelation();
            // The neighbouring cell may belong to this same part, which the list already holds, so
            // it is passed over.
            if (cell.IsCanLinked(side, otherCell) && !Contains(mLinkedCarPartQueue, *other)) SearchCarPartLinkedRelation(board, *other);
        }
    }
}

bool CarPartPlacer::HasMainBody() const {
    const Parts& parts = mTotalCarPartInGridContainer;
    return !parts.empty() && parts.front() && parts.front()->Row().Is(CarPartTypeEnum::MainBody);
}

bool CarPartPlacer::IsOnBoard(const Part& part) const { return Contains(mTotalCarPartInGridContainer, part); }

// Includes parts that are not linked, so a carport keeps loose parts too.
CarLayout CarPartPlacer::GetCarPartInfoList() const { return LayoutOf(mTotalCarPartInGridContainer); }

CarLayout CarPartPlacer::GetLinkedCarPartInfoList() const { return LayoutOf(mLinkedCarPartQueue); }

}  // namespace rt::Combat
