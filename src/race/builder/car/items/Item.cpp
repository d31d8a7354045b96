/*
 * Init clears the use count and the cooldown before the OnInit hook runs; StartEffect counts a use
 * and hands over to OnItemStart, without checking the cooldown.
 */
#include "race/builder/car/items/Item.h"

#include "race/builder/car/CarBuilderEntity.h"

namespace rt::VyRace {

void Item::SetEffector(CarBuilderEntity& car) { _effector = &car; }

void Item::Init() {
    _effectedTimes = 0;
    _remainCd = 0;
    _invalid = false;
    OnInit();
}

void Item::StartEffect(CarBuilderEntity& target) {
    _effectTarget = &target;
    ++_effectedTimes;
    OnItemStart(target);
}

void BlockItem::SetData(CarBuilderEntity& effector, std::shared_ptr<BlockSoItem> config) {
    SetEffector(effector);
    _blockConfig = std::move(config);
}

void BlockItem::OnInit() {
    // SetData has to come before Init; otherwise the defaults stay, 4 seconds of effect and no
    // cooldown.
    if (!_blockConfig) return;
    _duration = _blockConfig->Duration;
    _cd = _blockConfig->Cd;
}

}  // namespace rt::VyRace
