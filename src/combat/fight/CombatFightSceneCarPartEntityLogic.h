#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/CombatEntity.h"
#include "combat/build/parts/CarPartShapeData.h"
#include "combat/data/CarLayout.h"
#include "combat/data/CombatRows.h"
#include "engine/core/Signal.h"

namespace rt {
class Body;
class FixedJoint;
}  // namespace rt

namespace rt::Combat {

class CombatFightCarEntityLogic;

enum class DamageSourceType {
    Wall,
    EnemyWeapon,
    SelfBroken,  ///< cut off from the main body
    GM,          ///< the debug panel
};

constexpr int CarLayerOf(bool isPlayerCar) {
    return static_cast<int>(isPlayerCar ? CombatCollisionLayerEnum::CombatPlayerCar : CombatCollisionLayerEnum::CombatAICar);
}

class CombatFightSceneCarPartEntityData : public CombatDefaultEntityData {
public:
    Handle<CombatFightCarEntityLogic> CarEntityLogic;
    CarPartContainerBuildData OwnCarPartContainerBuildData;
    std::shared_ptr<const DRCarPartAttrConfig> PartAttrConfig;  ///< never null once shown
    bool IsPlayerCar = false;
    float HpOffset = 1;
    float DamageOffset = 1;

    std::string GetEntityAssetPath() const;
    bool IsThePartType(CarPartTypeEnum type) const { return PartAttrConfig->Is(type); }
};

/// A part in a fight: a body with hit points, welded to the neighbours that its ports link it to. Its kinds are in
/// CarPartKinds.h.
class CombatFightSceneCarPartEntityLogic : public CombatDefaultEntityLogic {
public:
    using Part = CombatFightSceneCarPartEntityLogic;

    /// There from `LoadPhysicsComponents` until the part is hidden.
    Handle<Body> OwnRigidbody;

    /// The part that a collider belongs to, if any.
    static Part* Of(const Collider& collider);

    const CombatFightSceneCarPartEntityData& Data() const { return *_data; }
    const DRCarPartAttrConfig& Row() const { return *_data->PartAttrConfig; }
    int MaxHP() const { return static_cast<int>(_data->HpOffset * static_cast<float>(Row().HP)); }
    /// Below 0 after a hit that was more than enough.
    int HP() const { return _hp; }
    bool IsBrokenFly() const { return _isBrokenFly; }
    /// The model of the part's level; null when the template has none.
    Node* LevelNode() const { return _levelNode.Get(); }

    IVec2 GetShapeCenterInContainerPos() const;
    /// Whether two of their cells lie side by side, with open ports facing each other.
    bool IsAdjacentOtherPart(const Part& other) const;
    /// Adds the body, frozen until the car is assembled.
    virtual void LoadPhysicsComponents();
    /// Welds the two together; this part holds the joint.
    void LinkTo(Part& other);
    bool CheckPartIsLinkWithMe(const Part& other) const;
    bool CheckMeIsLinkWithMainbody() const;

    virtual void StartCombat() { _isInCombating = true; }
    virtual void FinishCombat() { _isInCombating = false; }
    virtual void UpdateMoveDirection(int /*direction*/) {}

    /// Ignored outside the fight, and once the part has broken.
    void OnBeDamaged(int damageValue, DamageSourceType source);
    /// Breaks off the car and flies away, and so does all that hung on the main body only through it. A part breaks once.
    void OnHpIsZero(bool needFire);

protected:
    void OnShow() override;
    void OnHide(bool isShutdown) override;
    /// The user data is the board cell that lies at the car's origin.
    void OnAttachTo(EntityLogic& parent, Node& parentNode, const std::any& userData) override;

    virtual void ReduceHP(int damageValue) { _hp -= damageValue; }
    /// Lets go of the car, on breaking and on hiding.
    virtual void ClearComponents();

private:
    CarPartShapeData& PartShapeData() const;
    IVec2 Pivot() const { return _data->OwnCarPartContainerBuildData.CorePivotInContainerGridIndex; }
    FixedJoint& AddRigidbodyJoint(Body& connectedBody);
    void RecordLinkedPartEntity(Part& other, FixedJoint& joint);
    /// `visited` holds entity ids.
    static bool CheckLinkedPartIsMainbody(const Part& part, std::set<int>& visited);
    void OnLinkedPartIsBroken(const Part& broken);
    Routine ActiveBrokenExplodeEffect();

    struct Link {
        Handle<Part> Other;
        Handle<FixedJoint> Joint;  ///< on whichever of the two holds it
    };

    std::shared_ptr<CombatFightSceneCarPartEntityData> _data;
    Handle<Node> _levelNode;
    std::vector<Link> LinkedPartEntityList;
    int _hp = 0;
    bool _isInCombating = false;
    bool _isBrokenFly = false;
};

}  // namespace rt::Combat
