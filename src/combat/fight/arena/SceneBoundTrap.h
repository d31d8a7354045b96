#pragma once

#include <memory>
#include <vector>

#include "combat/fight/CombatFightSceneCarPartEntityLogic.h"

namespace rt::Combat {

/// Passes on what enters and leaves the trigger on its node.
class SceneColliderTrigger : public Component {
public:
    Signal<Collider&> Entered, Left;

private:
    void OnTriggerEnter(Collider& other) override { Entered.Emit(other); }
    void OnTriggerExit(Collider& other) override { Left.Emit(other); }
};

/// The arena's two end walls, which close in and put out spikes by the level's times, so that every fight ends. A part that has
/// met the spikes goes on being hurt while they are in, until it leaves them while they are out.
class SceneBoundTrap : public Component {
public:
    /// None while no arena is loaded.
    static inline Handle<SceneBoundTrap> Instance;

    void Describe(Fields& fields) override;
    void StartCombat();
    /// The spikes go in; the walls stay where they are.
    void StopCombat();

private:
    using Part = CombatFightSceneCarPartEntityLogic;

    void OnCreate() override;
    void OnUpdate() override;
    Routine WorkSpikes();
    Routine CloseWalls();
    void ArmSpikes(bool isOut);
    /// 0 is in, 1 is out.
    void PlaceSpikes(float share);
    /// 0 is open, 1 is closed.
    void PlaceWalls(float share);
    void OnSpikeContact(const Collider& other, bool hasBegun);

    Handle<Node> _leftBound, _rightBound;
    std::vector<Handle<Collider>> _wallSpikeColliders;

    std::shared_ptr<const DRCombatLevel> _level;  ///< only while the trap runs
    bool mWallSpikeIsActivated = false;
    float mWaitDoDamgeTime = 0;
    std::vector<Handle<Part>> mAttackPartList;
};

}  // namespace rt::Combat
