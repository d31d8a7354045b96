#pragma once

#include <memory>
#include <vector>

#include "race/builder/car/blocks/CarBlockEntity.h"
#include "race/builder/car/buffs/BuffManager.h"
#include "race/builder/car/items/ItemManger.h"
#include "race/builder/car/physics/CarCtrl.h"

namespace rt::VyRace {

class LevelEndingStage;
class ProcessCollectorForCar;

/// A racing car. It shows an entity for each block of a build, assembles them into a physical car once they are all there,
/// and is what the flow, the course and the screens talk to.
class CarBuilderEntity : public RaceDefaultEntityLogic {
public:
    /// Units per second; a parking car that is asked for no more than this has arrived.
    static constexpr float ParkedSpeed = 0.1f;

    EntityOwnerTypeEnum EntityOwnerType = EntityOwnerTypeEnum::None;
    /// It has crossed the finish line.
    bool ArrivedEnding = false;

    VyRace::CarCtrl& CarCtrl() const { return *_carCtrl; }
    bool BuildComplete() const { return _buildComplete; }
    /// Summed over its blocks.
    const CarProp& BaseProp() const { return _baseProp; }
    bool MotorStopped() const { return _stopMotor; }
    bool Fail() const { return _fail; }

    virtual void StopMotor();
    /// Its blocks fly apart.
    virtual void DoBroken();
    virtual void DoFail();
    virtual void DoArriveEnding() { ArrivedEnding = true; }

    /// Stands it there, level and still.
    virtual void SetPosition(Vec3 position);
    /// Of the first checkpoint at or ahead of it; zero when there is none.
    Vec3 GetNearnestSafeposition() const;
    void MoveToNearestSafePoint();
    /// Sets the body's velocity so that it slides to the stage's parking place, and returns that velocity.
    Vec3 UpdateCarSpeedToEnd(const LevelEndingStage& stage);

    void AddBuff(std::unique_ptr<Buff> buff) { _buffManager.AddBuff(std::move(buff)); }
    const std::vector<Handle<BlockItem>>& GetItems() const { return _itemManger.Items(); }
    void AddItem(BlockItem& item) { _itemManger.AddItem(item); }
    void EffectItem(BlockItem& item) { _itemManger.EffectItem(item, *this); }
    void UpdateBuff(float dt) { _buffManager.Update(dt); }
    void UpdateItemManager(float dt) { _itemManger.Update(dt); }
    void DestroyBuffManager() { _buffManager.Destroy(); }
    virtual void DestroyItemManager() { _itemManger.Destroy(); }

    void ChangeSkin();
    void PlayCarAnim(CarBlockAnimStateEnum animType);

    float MotorDelta() const { return _carCtrl->MotorDelta(); }
    void SetMotorDelta(float motor) { _carCtrl->SetMotorDelta(motor); }
    float BoostDelta() const { return _carCtrl->BoostDelta(); }
    void SetBoostDelta(float boost) { _carCtrl->SetBoostDelta(boost); }
    void ApplyHandbrake(bool apply) { _carCtrl->ApplyHandbrake(apply); }
    bool InWater() const { return _carCtrl->InWater(); }

    Body& GetCarRigidbody() const { return _carCtrl->GetRigidBody(); }
    /// Of its body, world space.
    Vec3 GetPosition() const { return _carCtrl->GetPosition(); }
    Node& GetCarBodyTransform() const { return _carCtrl->CarBodyTransform(); }
    /// Its length along z, and its height.
    Vec2 GetCarSize() const { return {_carCtrl->CarWidth(), _carCtrl->CarHeight()}; }

protected:
    // Overrides of these call the base first.
    void OnInit() override;
    void OnShow() override;
    void OnHide(bool isShutdown) override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;
    virtual void BlockShowComplete();

private:
    void OnFixedUpdate() override;
    void InitCarCtrl();
    void AddCarEvent();
    void RemoveCarEvent() { _subscriptions.clear(); }
    void ShowCarBlocks(const CarBuilderEntityData& data);
    void ShowCarBodyEntity(const BlockDataForCar& body);
    void ShowCarBlockEntity(const std::shared_ptr<BlockSo>& block, Vec3 position);
    void ShowEntitySuccessHandler(EntityLogic& entity);
    void UpdateLift();
    void UpdateOnPlatform();

    BuffManager _buffManager{*this};
    ItemManger _itemManger;
    Handle<VyRace::CarCtrl> _carCtrl;
    Handle<ProcessCollectorForCar> _processCollector;
    std::vector<int> _loadingBlockIds;
    std::vector<Handle<CarBlockEntity>> _blockEntities;  ///< in the order in which they were shown
    std::vector<Subscription> _subscriptions;
    Vec3 _bodyBornPosition{0};  ///< world space; the other blocks appear relative to it
    CarProp _baseProp;
    bool _buildComplete = false;
    bool _stopMotor = false;
    bool _fail = false;
};

}  // namespace rt::VyRace
