#pragma once

#include "engine/render/effects/Animator.h"
#include "race/builder/car/blocks/CarBlock.h"
#include "race/builder/car/items/Item.h"
#include "race/builder/skins/GeneralBlockSkinChanger.h"
#include "race/flow/entities/RaceEntityData.h"

namespace rt::VyRace {

/// The states of a body's animator.
enum class CarBlockAnimStateEnum { Start, Run, Win, Failure };

/// One block of a racing car. It hangs itself below the car's body, and looks after the block's skin and item.
class CarBlockEntity : public RaceDefaultEntityLogic {
public:
    CarBlock& Block() const { return *_carBlock; }

    void OnCarAssemblyComplete(CarCtrl& carCtrl, const CarProp& prop);
    void DoBroken() { _carBlock->DoBroken(); }
    /// Puts on the skin that the player has chosen.
    void ChangeSkin();
    void PlayCarAnim(CarBlockAnimStateEnum animType);
    /// Null for a block without one. Not kept, because a skin may bring its own.
    Animator* BodyAnimator() const { return FindInChildren<Animator>(); }

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide(bool isShutdown) override;
    void AttachToCar(CarBuilderEntity& car);
    void InitCarBlock();
    void InitSkinChanger();
    void StopBlockItem();
    void SetCarDataOnCarAssembly(CarCtrl& carCtrl, const CarProp& prop);
    void InitBlockItemOnCarAssembly();
    void AddItemToCar();
    void OnSkinChanged(BlockSkinEntity& skin);

    std::shared_ptr<CarBlockEntityData> _data;
    Handle<CarBlock> _carBlock;
    Handle<GeneralBlockSkinChanger> _skinChanger;
    Handle<BlockItem> _blockItem;
    Subscription _skinChanged;
};

}  // namespace rt::VyRace
