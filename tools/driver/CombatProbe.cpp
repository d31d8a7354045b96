/*
 * Answers the driver's questions about the combat mode by reading its managers: the current step,
 * the placed parts, the cars, and where to point for a grid cell or palette item. Each method
 * looks its manager up anew and keeps nothing between calls. An empty result means that the thing
 * asked for is not there at present.
 */
#include "ModeProbe.h"
#include "combat/build/BuildGridMgr.h"
#include "combat/build/BuildPartEntityMgr.h"
#include "combat/fight/CombatFightCarEntityLogic.h"
#include "combat/fight/CombatFightMgr.h"
#include "combat/flow/CombatGameCoreMgr.h"
#include "combat/ui/garage/CombatBuildForm.h"
#include "engine/physics/bodies/Body.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt::driver {
namespace {

using namespace Combat;

/// Parts go by their type id, whatever their level; the palette also takes a part-level id.
class CombatProbe : public ModeProbe {
    // An empty name stands for no combat core.
    std::string Flow() const override {
        const CombatGameCoreMgr* core = CombatGameCoreMgr::TryInstance();
        return core ? core->CurrentStepName() : "";
    }

    std::vector<Piece> Grid() const override {
        std::vector<Piece> pieces;
        const BuildPartEntityMgr* placer = BuildPartEntityMgr::TryInstance();
        if (!placer) return pieces;
        // The division drops the level from the id, so two levels of one part type are reported
        // alike.
        for (const CarPartContainerBuildData& part : placer->GetCarPartInfoList())
            pieces.push_back(
                {part.CarPartLvId / CarPartIdRange, part.CorePivotInContainerGridIndex.x, part.CorePivotInContainerGridIndex.y});
        return pieces;
    }

    std::vector<Car> Cars() const override {
        std::vector<Car> cars;
        const CombatFightMgr* fight = CombatFightMgr::TryInstance();
        if (!fight) return cars;
        for (const CombatFightCarEntityLogic* car : {fight->PlayerCarEntityLogic(), fight->AICarEntityLogic()}) {
            // A car counts only once it has a main body with a rigid body, so the list may hold
            // none, one or both.
            const Body* body = car && car->MainBody() ? car->MainBody()->OwnRigidbody.Get() : nullptr;
            if (body) cars.push_back({car->Data().IsPlayerCar, body->Position(), body->Velocity()});
        }
        return cars;
    }

    std::optional<Vec2> CellPoint(int column, int row) const override {
        const auto& grid = BuildGridMgr::Instance;
        const BuildGridCellItem* cell = grid ? grid->GridContainerCtrl->GetGridCellItem({column, row}) : nullptr;
        // An inactive cell gets no point, just like one that does not exist.
        if (!cell || !cell->GetNode().IsActive()) return {};
        return grid->GetCellScreenPos({column, row});
    }

    std::optional<Vec2> PaletteItemPoint(int id) const override {
        const auto* form = UniversalUIExtension::GetUIForm<CombatBuildForm>(*GameLuncherEntry::UI, UIFormId::CombatBuildForm);
        // A part-level id is the type id times the range, plus the level. If the range were 100,
        // 12003 would reach the limit of 10000 and be looked up as type 120, while 120 would be
        // used as it stands.
        const bool hasLevel = id >= CarPartIdRange * CarPartIdRange;
        const RectTransform* cell = form ? form->FindCarPartCell(hasLevel ? id / CarPartIdRange : id) : nullptr;
        // The centre of the cell's rectangle on the screen; no open form or no matching cell gives
        // nothing.
        return cell ? std::optional(cell->ScreenRect().Center()) : std::nullopt;
    }
};

// A constant at namespace scope, so its construction hands over the probe without a call from
// elsewhere.
const ModeProbe::Entry combatEntry(GameContentTypeEnum::Combat, std::make_unique<CombatProbe>());

}  // namespace
}  // namespace rt::driver
