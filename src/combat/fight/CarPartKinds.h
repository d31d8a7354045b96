#pragma once

#include "combat/fight/CombatFightSceneCarPartEntityLogic.h"

namespace rt {
class BlendShapeRenderer;
}

namespace rt::Combat {

class PartToolBase;
class WeaponBase;
class WheelRotateEffect;

/// Shows its damage: dented at half the row's hit points, wrecked at none.
class CombatFightSceneCarPartEntityLogicMainBody : public CombatFightSceneCarPartEntityLogic {
    enum class BrokenCondition { Intact, Dented, Wrecked };

    void OnShow() override;
    void ReduceHP(int damageValue) override;
    void RefresnCarPartBrokenMesh(BrokenCondition condition);

    Handle<BlendShapeRenderer> mMeshSkinRender;
};

/// Only takes hits, and holds other parts.
class CombatFightSceneCarPartEntityLogicBox : public CombatFightSceneCarPartEntityLogic {};

/// Tells its car whether it is on the road. It slides, welded like any part; only its model turns.
class CombatFightSceneCarPartEntityLogicWheel : public CombatFightSceneCarPartEntityLogic {
    void LoadPhysicsComponents() override;
    void FinishCombat() override;
    void UpdateMoveDirection(int direction) override;
    void ReduceHP(int damageValue) override;
    void OnCollisionEnter(const Collision& collision) override { ReportRoad(collision, true); }
    void OnCollisionExit(const Collision& collision) override { ReportRoad(collision, false); }
    void ReportRoad(const Collision& collision, bool isContacted);
    std::vector<WheelRotateEffect*> Spins() const;
    void StopSpinning();
};

/// Runs the weapon on its node for as long as it fights.
class CombatFightSceneCarPartEntityLogicWeapon : public CombatFightSceneCarPartEntityLogic {
    void OnShow() override;
    void StartCombat() override;
    void FinishCombat() override;
    void ClearComponents() override;

    Handle<WeaponBase> WeaponLogic;  ///< none when it is missing or could not be set up
};

/// Passes its side's use of a tool on to the tool on its node.
class CombatFightSceneCarPartEntityLogicTool : public CombatFightSceneCarPartEntityLogic {
    void OnShow() override;
    void OnHide(bool isShutdown) override;

    Subscription _toolUsed;
};

}  // namespace rt::Combat
