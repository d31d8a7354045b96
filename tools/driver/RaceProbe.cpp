/*
 * Answers the script driver's questions about a running race: the state of its flow, the blocks on
 * the grid, the cars, and where on the screen to press or drag. It reads the game's own singletons
 * and scene afresh on every call and keeps nothing between calls, so a question asked while those
 * singletons are absent gets an empty answer instead of a failure. One instance is registered for
 * the race mode during static initialization, and callers reach it through ModeProbe.
 */
#include "ModeProbe.h"
#include "engine/core/text/TypeName.h"
#include "engine/physics/bodies/Body.h"
#include "engine/render/components/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Graphic.h"
#include "race/builder/car/CarBuilderEntity.h"
#include "race/builder/grid/SlotGrid.h"
#include "race/builder/placing/BlockPlacer.h"
#include "race/flow/GameFsm.h"
#include "race/flow/GameProgressMgr.h"
#include "race/ui/build/BlockCellView.h"

namespace rt::driver {
namespace {

using namespace VyRace;

class RaceProbe final : public ModeProbe {
    std::string Flow() const override {
        const auto* progress = GameProgressMgr::TryInstance();
        const auto* state = progress && progress->Fsm ? progress->Fsm->CurrentState() : nullptr;
        // typeid of the dereferenced pointer gives the state's dynamic type, not the declared one.
        return state ? TypeName(typeid(*state)) : "";
    }

    std::vector<Piece> Grid() const override {
        const auto* placer = BlockPlacer::TryInstance();
        const auto* grid = SlotGrid::TryInstance();
        if (!placer || !grid) return {};
        std::vector<Piece> pieces;
        for (const Block* block : placer->PlacedBlocks()) {
            const Vector3Int cell = grid->GetIndexByPosition(block->GetNode().Position());
            pieces.push_back({block->Config->Id, cell.z, cell.y});
        }
        return pieces;
    }

    std::vector<Car> Cars() const override {
        const auto* progress = GameProgressMgr::TryInstance();
        if (!progress) return {};
        std::vector<GameProgressMgr::Racer> racers = progress->AiDataInGames();
        // The player goes in front of the AI racers. A null entry is skipped below before the
        // comparison that marks the player, so null never passes for the player.
        racers.insert(racers.begin(), progress->PlayerDataInGame);
        std::vector<Car> cars;
        for (const auto& racer : racers) {
            if (!racer || !racer->Entity) continue;
            const auto* body = racer->Entity->FindInChildren<Body>();
            cars.push_back({racer == progress->PlayerDataInGame, racer->GetPosition(), body ? body->Velocity() : Vec3(0)});
        }
        return cars;
    }

    std::optional<Vec2> CellPoint(int column, int row) const override {
        const auto* grid = SlotGrid::TryInstance();
        if (!grid || !Camera::Main()) return {};
        // The grid index takes the row first, the reverse of this method's parameters.
        return Vec2(Camera::Main()->WorldToScreenPoint(grid->GetGridPositionByGridIndex({row, column})));
    }

    std::optional<Vec2> PaletteItemPoint(int id) const override {
        for (const auto* cell : World::Current().FindAll<BlockCellView>())
            if (const auto* icon = cell->GetBlockIconRectTransform(id)) return icon->ScreenRect().Center();
        return {};
    }

    // Zero unless the topmost graphic at the point belongs to a block cell.
    Vec2 DragOffset(Vec2 pressed) const override {
        const Graphic* hit = Ui::HitTest(pressed);
        return hit && hit->FindInParents<BlockCellView>() ? BlockCellView::DragOffset() : Vec2(0);
    }
};

const ModeProbe::Entry raceEntry(GameContentTypeEnum::Race, std::make_unique<RaceProbe>());

}  // namespace
}  // namespace rt::driver
