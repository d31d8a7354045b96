/*
 * Makes the fight mode known to the layers below it. `RegisterCombat` hands over a `CombatMode`
 * object, through which the shell can reach the mode without knowing its classes, and then
 * registers its procedures, table rows and components. `Attach` later prepares the mode for a
 * world by finding the user record and clearing the managers left from the last one.
 */
#include "combat/Combat.h"

#include "combat/build/BuildGridMgr.h"
#include "combat/build/BuildPartEntityMgr.h"
#include "combat/data/CombatUserComponent.h"
#include "combat/fight/CombatFightMgr.h"
#include "combat/fight/PartTool.h"
#include "combat/fight/WheelRotateEffect.h"
#include "combat/fight/arena/CombatFightCameraCtrl.h"
#include "combat/fight/arena/SceneBoundTrap.h"
#include "combat/fight/weapons/BurstWeapons.h"
#include "combat/fight/weapons/MeleeWeapons.h"
#include "combat/fight/weapons/WeaponGun.h"
#include "combat/flow/CombatGameCoreMgr.h"
#include "combat/flow/CombatLevelMgr.h"
#include "combat/flow/CombatProcedures.h"
#include "combat/guide/GameGuideMgr.h"
#include "combat/ui/CombatGMForm.h"
#include "combat/ui/fight/CombatFightFailForm.h"
#include "combat/ui/fight/CombatFightForm.h"
#include "combat/ui/fight/CombatFightPrepareForm.h"
#include "combat/ui/fight/CombatFightWinForm.h"
#include "combat/ui/fight/CombatMatchPlayerForm.h"
#include "combat/ui/garage/CombatBuildForm.h"
#include "combat/ui/garage/CombatCoinTitleBar.h"
#include "combat/ui/garage/CombatUpgradeForm.h"
#include "combat/ui/garage/CombatUpgradeHintForm.h"
#include "engine/scene/data/Registry.h"
#include "shell/GameMode.h"
#include "shell/tables/DataTableExtension.h"

namespace rt::Combat {
namespace {

// Local to this file: other code sees it only as a `GameMode`, so whatever the shell needs from
// the mode has to go through these overrides.
class CombatMode final : public GameMode {
    void Attach() override {
        // The pointer is looked up again at each attachment, because the component found for an
        // earlier world may be gone.
        GameLuncherEntry::UserCombat = FrameworkComponent::Find<CombatUserComponent>();
        // The managers are static, and a new world must not find in them what the last one left.
        CombatGameCoreMgr::SetInstance(nullptr);
        CombatLevelMgr::SetInstance(nullptr);
        CombatFightMgr::SetInstance(nullptr);
        BuildPartEntityMgr::SetInstance(nullptr);
    }

    // This type must also be registered as a procedure, as `RegisterCombat` does below.
    std::type_index PreloadProcedure() const override { return typeid(ProcedurePreloadCombat); }
    // The record pointer may still be null, for instance before `Attach`; the level then counts as
    // 1.
    int Level() const override { return GameLuncherEntry::UserCombat ? GameLuncherEntry::UserCombat->Data.CurLv : 1; }

    void FinishCurGuide() override {
        // There may be no guide manager, in which case there is nothing to finish.
        if (GameGuideMgr* guide = CombatGameCoreMgr::Instance().GuideMgr()) guide->FinishCurGuide();
    }
};

}  // namespace

void RegisterCombat() {
    // Ownership of the mode object passes to the registration.
    GameMode::Register(GameContentTypeEnum::Combat, std::make_unique<CombatMode>());
    ProcedureComponent::Register<ProcedurePreloadCombat>();
    ProcedureComponent::Register<ProcedureMainCombat>();
    ProcedureComponent::Register<ProcedureInGameCombat>();
    // Each row type is tied to the name of its table, which is the type's name without the leading
    // DR. The name is a plain string, so the compiler does not notice when the two drift apart.
    DataTableExtension::RegisterRow<DRAICarConfig>(GameAssemblyTypeEnum::Combat, "AICarConfig");
    DataTableExtension::RegisterRow<DRCombatLevel>(GameAssemblyTypeEnum::Combat, "CombatLevel");
    DataTableExtension::RegisterRow<DRCarPartAttrConfig>(GameAssemblyTypeEnum::Combat, "CarPartAttrConfig");

    // Data can name a component only once it is registered, so a new part, weapon or form of this
    // mode has to be added to one of these lists. The split into several calls just groups them:
    // record and build grid, weapons, other fight components, then the forms with their elements.
    Registry::Add<CombatUserComponent, CarPartShapeData, BuildGridMgr, BuildGridContainerCtrl, BuildGridCellItem>();
    Registry::Add<WeaponEmpty, WeaponFire, WeaponGun, WeaponLaser, WeaponLongSaw, WeaponShortSaw, WeaponSpike, WeaponStrike>();
    Registry::Add<PartToolAccelerator, WheelRotateEffect, CombatFightCameraCtrl, SceneBoundTrap, SceneColliderTrigger>();
    Registry::Add<CombatBuildForm, CombatBuildBlockElement, CombatCoinTitleBar, CombatGMForm>();
    Registry::Add<CombatUpgradeForm, CombatUpgradeHintForm, CarPartUpgradeGoupElement, CarPartUpgradeGridElement, CarPartCard>();
    Registry::Add<CombatMatchPlayerForm, CombatFightPrepareForm, CombatFightForm, CombatFightWinForm, CombatFightFailForm>();
}

}  // namespace rt::Combat
