#pragma once

#include <chrono>
#include <map>
#include <vector>

#include "combat/fight/CombatFightSceneCarPartEntityLogic.h"

namespace rt::Combat {

struct CombatRequsetUsePartToolEventArgs;

class CombatFightCarEntityData : public CombatDefaultEntityData {
public:
    CarLayout TotalCarPartInfoList;
    Vec3 StartStandWorldPos{0};
    bool IsPlayerCar = false;
    float HpOffset = 1;  ///< the three offsets are factors
    float DamageOffset = 1;
    float ForceOffset = 1;
};

/// One side of a fight: it assembles its parts, drives them, and ends the fight when its main body breaks. Its own node stays
/// where it was shown; what moves is the parts.
class CombatFightCarEntityLogic : public CombatDefaultEntityLogic {
public:
    using Part = CombatFightSceneCarPartEntityLogic;

    struct Tally {
        int TotalBeHurtByEnemy = 0, TotalBeHurtByWall = 0;
        int LeftMoveCount = 0, RightMoveCount = 0;
        double LeftMoveCountTimeLength = 0, RightMoveCountTimeLength = 0;  ///< seconds
    };

    /// The parts that are still on the car, the main body first.
    std::vector<Handle<Part>> ScenePartEntityLogicList;

    const CombatFightCarEntityData& Data() const { return *_data; }
    const Tally& Totals() const { return _state.Totals; }
    bool IsLoadPartsCompleted() const { return _state.IsLoadPartsCompleted; }
    bool IsInCombating() const { return _state.IsInCombating; }
    /// Null before the parts have arrived and after it has broken.
    Part* MainBody() const;
    Node* GetMainBodyTransform() const { return MainBody() ? &MainBody()->GetNode() : nullptr; }

    void StartCombat();
    void FinishCombat();
    /// -1, 0 or 1 along world z, whichever way the car faces. Refused until the car is assembled.
    void RequestMove(int direction);

    void SetWheelContactRoadState(const Part& wheel, bool isContacted);
    void SetAllPartLayer(int layer);
    void RecordFightDamageInfo(int damageValue, DamageSourceType source);

protected:
    void OnShow() override;
    void OnHide(bool isShutdown) override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    /// All that belongs to one showing.
    struct State {
        std::vector<int> WaitLoadPartEntityIdList;
        std::map<int, bool> WheelContactRoadStateMap;  ///< by entity id; a lost wheel stays, and costs its share of the drive
        float WheelContactRoadCountRate = 1;           ///< full until a wheel first reports
        bool IsLoadPartsCompleted = false;
        bool IsInCombating = false;
        int CurMoveDirection = 0;
        std::chrono::system_clock::time_point LastRecordMoveTime;
        float ToolGiveForce = 0;
        float ToolEffectDuration = 0;  ///< seconds left
        Tally Totals;
        std::vector<Subscription> Subscriptions;
    };

    void OnFixedUpdate() override;
    void LoadParts();
    void OnPartLoaded(int entityId);
    Routine Assemble();
    void JoinParts();
    float DriveForce() const;
    void OnCombatFightBrokenPartEvent(Part& part);
    void OnUseTool(const CombatRequsetUsePartToolEventArgs& event);

    std::shared_ptr<CombatFightCarEntityData> _data;
    State _state;
};

}  // namespace rt::Combat
