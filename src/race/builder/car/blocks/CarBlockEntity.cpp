/*
 * Joins one block's behaviour, skin and item to its car, in two phases. OnShow attaches the block,
 * hands over its configuration and starts the skin changer; OnCarAssemblyComplete later brings the
 * car's controller and summed properties, and registers the item. The second phase and ChangeSkin
 * read the data that OnShow stores, so they need a successful OnShow first.
 */
#include "race/builder/car/blocks/CarBlockEntity.h"

#include "engine/core/Log.h"
#include "engine/core/text/EnumName.h"
#include "framework/entity/EntityComponent.h"
#include "race/builder/car/CarBuilderEntity.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {

void CarBlockEntity::OnInit() {
    if (!Get<CarBlock>()) Log::Error("The run template '{}' has no CarBlock.", EntityAssetName());
    // Adds a plain CarBlock if the template lacks one, so later calls need no null check.
    _carBlock = &GetNode().GetOrAdd<CarBlock>();
    _skinChanger = &GetNode().GetOrAdd<GeneralBlockSkinChanger>();
    _blockItem = Get<BlockItem>();
}

void CarBlockEntity::OnShow() {
    RaceDefaultEntityLogic::OnShow();
    _data = DataAs<CarBlockEntityData>();
    if (!_data || !_data->CarEntity) return Log::Error("The block '{}' is shown without a car.", EntityAssetName());
    AttachToCar(*_data->CarEntity);
    InitCarBlock();
    InitSkinChanger();
}

void CarBlockEntity::InitCarBlock() { _carBlock->SetData(_data->Block, _data->CarEntity->GetNode()); }

void CarBlockEntity::InitSkinChanger() {
    _skinChanger->Init(GetNode(), Id());
    _skinChanged = _skinChanger->OnSkinChanged.Subscribe([this](BlockSkinEntity& skin) { OnSkinChanged(skin); });
}

void CarBlockEntity::OnHide(bool /*isShutdown*/) {
    _carBlock->OnHide();
    // Unsubscribes before DeInit, so that nothing the changer does while it closes down reaches
    // OnSkinChanged.
    _skinChanged.Reset();
    _skinChanger->DeInit();
    StopBlockItem();
}

void CarBlockEntity::StopBlockItem() {
    if (_blockItem) _blockItem->StopEffect();
}

void CarBlockEntity::AttachToCar(CarBuilderEntity& car) {
    GameLuncherEntry::Entity->AttachEntity(Id(), car.Id(), &car.GetCarBodyTransform());
    // Position and rotation are relative to the car's body, so they are set after attaching.
    GetNode().SetLocalPosition(_data->BodyTransformLocalPosition);
    GetNode().SetLocalRotation(NoRotation);
}

void CarBlockEntity::OnCarAssemblyComplete(CarCtrl& carCtrl, const CarProp& prop) {
    SetCarDataOnCarAssembly(carCtrl, prop);
    InitBlockItemOnCarAssembly();
    AddItemToCar();
}

void CarBlockEntity::SetCarDataOnCarAssembly(CarCtrl& carCtrl, const CarProp& prop) {
    // Set before OnCarInit, so that an override can already read Prop there.
    _carBlock->Prop = prop;
    _carBlock->OnCarInit(carCtrl);
}

void CarBlockEntity::InitBlockItemOnCarAssembly() {
    if (!_blockItem) return;
    auto config = std::dynamic_pointer_cast<BlockSoItem>(_data->Block);
    if (!config) return Log::Error("'{}' carries an item, but its block is not a BlockSoItem.", EntityAssetName());
    _blockItem->SetData(*_data->CarEntity, std::move(config));
}

void CarBlockEntity::AddItemToCar() {
    // An item without a configuration is not added, so InitBlockItemOnCarAssembly has to run
    // first.
    if (_blockItem && _blockItem->Config()) _data->CarEntity->AddItem(*_blockItem);
}

void CarBlockEntity::ChangeSkin() {
    const RaceUserComponent* user = GameLuncherEntry::UserRacing;
    // The default skin is used only when there is no user record. If the record yields no worn
    // skin, the present one stays.
    if (auto skin = user ? user->GetWornSkin(*_data->Block) : _data->Block->DefaultSkin) _skinChanger->ChangeSkin(std::move(skin));
}

void CarBlockEntity::OnSkinChanged(BlockSkinEntity& skin) {
    if (!_data->CarEntity) return;
    // Each new skin brings its own colliders, so every pair is set again: 3 colliders and 4 wheels
    // make 12 calls. Otherwise the car's wheels could push against its own blocks.
    for (const auto& collider : skin.Colliders()) {
        for (const auto& wheel : _data->CarEntity->CarCtrl().CarWheels()) {
            if (collider && wheel) wheel->IgnoreBodyCollision(*collider);
        }
    }
    // Made solid only now, when the wheels already ignore these colliders.
    skin.SetColliderTrigger(false);
}

void CarBlockEntity::PlayCarAnim(CarBlockAnimStateEnum animType) {
    Animator* animator = BodyAnimator();
    if (!animator) return;
    // The animator gets the enum's position, from Start = 0 to Failure = 3, so reordering the enum
    // would change which state plays.
    animator->SetInteger("State", static_cast<int>(animType));
    Log::Debug("<size=16>切换动画 animType={0}</size>", EnumName(animType));
}

}  // namespace rt::VyRace
