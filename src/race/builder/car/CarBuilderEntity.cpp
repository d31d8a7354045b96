/*
 * Builds a car from block entities that are shown one by one, and runs it until it is hidden.
 * OnShow prepares the control and the collector, then requests the body and the other blocks. Each
 * arrival takes its id off _loadingBlockIds; when the list is empty, the car is assembled and the
 * blocks get the summed properties. Lift, the platform brake and DoBroken do nothing before that.
 * OnHide resets flags, lists, buffs and items, so that the same object can be shown again.
 */
#include "race/builder/car/CarBuilderEntity.h"

#include "engine/core/Log.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "race/builder/car/CarCollectors.h"
#include "race/flow/data/RaceAssetUtility.h"
#include "race/flow/entities/RaceEntityExtension.h"
#include "race/flow/level/course/LevelEnding.h"
#include "race/flow/level/course/LevelReader.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {

namespace {

/// From the corner of the body's cell, which a build gives, to where the body block appears.
constexpr Vec3 BodyBornOffset{0, 0.5f, -0.5f};
constexpr int BlockPriority = 100;
constexpr float LeastLift = 0.001f;
/// Per second: a parking car moves at this many times its remaining distance.
constexpr float ParkingRate = 2;

}  // namespace

void CarBuilderEntity::OnInit() { _processCollector = &GetNode().GetOrAdd<ProcessCollectorForCar>(); }

void CarBuilderEntity::OnShow() {
    RaceDefaultEntityLogic::OnShow();
    _baseProp = CarProp::Zero;
    InitCarCtrl();
    AddCarEvent();
    // Subscribes to a trigger event of the car's body, so it has to come after InitCarCtrl.
    _processCollector->Init(*this);

    const auto data = DataAs<CarBuilderEntityData>();
    if (!data || !data->Body.Config) return Log::Error("The car '{}' is shown without a build.", EntityAssetName());
    // Listens before the first block is requested: an arrival that went unheard would leave its id
    // in the list and the car unfinished.
    _subscriptions.push_back(GameLuncherEntry::Event->Subscribe<ShowEntitySuccessEventArgs>(
        [this](const ShowEntitySuccessEventArgs& shown) { ShowEntitySuccessHandler(*shown.Entity); }));
    ShowCarBlocks(*data);
}

void CarBuilderEntity::OnHide(bool /*isShutdown*/) {
    _fail = _stopMotor = ArrivedEnding = _buildComplete = false;
    // The list is emptied before the first id is hidden, so a block that arrives late is no longer
    // taken for one of this car's.
    for (const int id : std::exchange(_loadingBlockIds, {})) {
        if (GameLuncherEntry::Entity) GameLuncherEntry::Entity->HideEntity(id);
    }
    _blockEntities.clear();
    RemoveCarEvent();
    DestroyBuffManager();
    DestroyItemManager();
    _processCollector->DeInit();
}

void CarBuilderEntity::InitCarCtrl() {
    _carCtrl = &GetNode().GetOrAdd<VyRace::CarCtrl>();
    _carCtrl->Init(EntityOwnerType);
}

void CarBuilderEntity::AddCarEvent() {
    // Hands an event of the body on to the given hook of each block. The blocks are looked up when
    // the event comes, so this can be set up before there are any.
    const auto passOn = [this](Signal<Collider&>& event, void (CarBlock::*hook)(Collider&)) {
        _subscriptions.push_back(event.Subscribe([this, hook](Collider& other) {
            for (const auto& block : _blockEntities) {
                if (block) (block->Block().*hook)(other);
            }
        }));
    };
    VyCarBody& body = _carCtrl->CarBody();
    passOn(body.OnCarBodyTriggerEnterEvent, &CarBlock::OnCarBodyTriggerEnterEvent);
    passOn(body.OnCarBodyTriggerExitEvent, &CarBlock::OnCarBodyTriggerExitEvent);
    passOn(body.OnCarBodyTriggerStayEvent, &CarBlock::OnCarBodyTriggerStayEvent);
}

void CarBuilderEntity::ShowCarBlocks(const CarBuilderEntityData& data) {
    ShowCarBodyEntity(data.Body);
    for (const BlockDataForCar& block : data.Blocks) {
        // The body has been shown already, as the other positions count from it; one in this list
        // is skipped, so that it does not appear twice.
        if (block.Config && block.Config->Type != BlockType::Body) ShowCarBlockEntity(block.Config, _bodyBornPosition + block.Position);
    }
}

void CarBuilderEntity::ShowCarBodyEntity(const BlockDataForCar& body) {
    // A body at (2, 1, 4) appears at (2, 1.5, 3.5), and a block at (0, 0, 1) in the build then at
    // (2, 1.5, 4.5).
    _bodyBornPosition = body.Position + BodyBornOffset;
    ShowCarBlockEntity(body.Config, _bodyBornPosition);
}

void CarBuilderEntity::ShowCarBlockEntity(const std::shared_ptr<BlockSo>& block, Vec3 position) {
    const auto data = std::make_shared<CarBlockEntityData>();
    data->Position = position;
    data->Block = block;
    data->CarEntity = this;
    data->BodyTransformLocalPosition = GetCarBodyTransform().InverseTransformPoint(position);
    data->EventSenderId = Id();
    // Noted before the request, because ShowEntitySuccessHandler accepts only ids from this list.
    _loadingBlockIds.push_back(data->Id());
    GameLuncherEntry::Entity->ShowEntity<CarBlockEntity>(data->Id(), RaceAssetUtility::GetEntityAsset(block->AssetNameWhenRun), "CarBlock",
                                                         BlockPriority, data);
    // Summed on request and not on arrival, so the result does not depend on the order in which
    // the blocks load.
    _baseProp = _baseProp + *block;
}

void CarBuilderEntity::ShowEntitySuccessHandler(EntityLogic& entity) {
    // The event also tells of entities that are not this car's; an id that it does not wait for is
    // ignored.
    if (std::erase(_loadingBlockIds, entity.Id()) == 0) return;
    // The cast gives null for an entity of another type, so loops over the blocks test each
    // handle.
    _blockEntities.emplace_back(dynamic_cast<CarBlockEntity*>(&entity));
    if (_loadingBlockIds.empty()) BlockShowComplete();
}

void CarBuilderEntity::BlockShowComplete() {
    // The blocks are told last, when the control is assembled and BuildComplete already answers
    // true.
    _carCtrl->Assembly();
    _buildComplete = true;
    for (const auto& block : _blockEntities) {
        if (block) block->OnCarAssemblyComplete(*_carCtrl, _baseProp);
    }
}

void CarBuilderEntity::OnEntityUpdate(float elapseSeconds, float /*realElapseSeconds*/) {
    UpdateBuff(elapseSeconds);
    UpdateItemManager(elapseSeconds);
}

void CarBuilderEntity::OnFixedUpdate() {
    if (!_buildComplete) return;
    UpdateLift();
    UpdateOnPlatform();
}

void CarBuilderEntity::UpdateLift() {
    if (_baseProp.Lift <= LeastLift) return;
    // With a lift of 4 and a forward velocity delta of 0.5 the upward acceleration is 2. A
    // negative delta gives none, and one above 1 no more than the full lift.
    const float share = std::clamp(_carCtrl->CarPlayer().getForwardVelocityDelta(), 0.f, 1.f);
    GetCarRigidbody().AddForce(Axis::Up * _baseProp.Lift * share, ForceMode::Acceleration);
}

void CarBuilderEntity::UpdateOnPlatform() {
    // A single wheel that is lost or off the platform releases the brake.
    const bool isOnPlatform = std::ranges::all_of(_carCtrl->CarWheels(), [](const auto& wheel) { return wheel && wheel->OnPlatform(); });
    ApplyHandbrake(isOnPlatform && MotorDelta() == 0);
}

void CarBuilderEntity::StopMotor() {
    // The flag does not hold back later inputs by itself: whoever sets the motor has to ask
    // MotorStopped first, as the opponent's RefreshSpeed does. It lasts until OnHide.
    _stopMotor = true;
    SetMotorDelta(0);
}

void CarBuilderEntity::DoBroken() {
    // Breaks an assembled car, and only once; further calls have no effect.
    if (!_buildComplete || _carCtrl->Broken()) return;
    _carCtrl->SetBroken(true);
    for (const auto& block : _blockEntities) {
        if (block) block->DoBroken();
    }
    GetCarRigidbody().SetKinematic(true);

    const auto blast = std::make_shared<EffectData>(RaceEntityType::Wreck);
    blast->Position = GetPosition();
    RaceEntityExtension::ShowEffect(*GameLuncherEntry::Entity, blast);
}

void CarBuilderEntity::DoFail() {
    // Only marks the failure; stopping the car is left to whoever watches Fail(), for the opponent
    // its Play state.
    _fail = true;
    DestroyBuffManager();
}

void CarBuilderEntity::SetPosition(Vec3 position) {
    ZevoPlayer& car = _carCtrl->CarPlayer();
    // The motion is taken away before the move, or the car would carry it along to the new place.
    car.immobilize();
    car.setPosition(position);
    car.setRotation(NoRotation);
}

Vec3 CarBuilderEntity::GetNearnestSafeposition() const {
    // Takes the first match in list order and compares no distances, so the points have to be
    // sorted by rising z. With points at 10, 30 and 50, a car at 25 gets the one at 30.
    for (const auto& point : LevelReader::Instance().SafePoints) {
        if (point && point->GetPosition().z >= GetPosition().z) return point->GetPosition();
    }
    return Vec3(0);
}

void CarBuilderEntity::MoveToNearestSafePoint() {
    const Vec3 point = GetNearnestSafeposition();
    // A zero point means that there is no checkpoint, and the car stays. Otherwise it keeps its x,
    // and its height allows for its lowest part: a point at 2 and a CarBodyMinY of -0.5 give 2.5.
    if (Normalized(point) != Vec3(0)) SetPosition({GetPosition().x, point.y - _carCtrl->CarBodyMinY(), point.z});
}

Vec3 CarBuilderEntity::UpdateCarSpeedToEnd(const LevelEndingStage& stage) {
    Body& body = GetCarRigidbody();
    // Sideways motion is dropped and the fall kept. At 3 units from the place the speed is 6, at
    // 0.05 it is 0.1, which is ParkedSpeed; past the place it turns negative and brings the car
    // back.
    const Vec3 velocity{0, body.Velocity().y, (stage.Locate().Position().z - body.WorldCenterOfMass().z) * ParkingRate};
    body.SetVelocity(velocity);
    return velocity;
}

void CarBuilderEntity::ChangeSkin() {
    for (const auto& block : _blockEntities) {
        if (block) block->ChangeSkin();
    }
}

void CarBuilderEntity::PlayCarAnim(CarBlockAnimStateEnum animType) {
    for (const auto& block : _blockEntities) {
        if (block) block->PlayCarAnim(animType);
    }
}

}  // namespace rt::VyRace
