/*
 * Runs the opponent's car: the base class assembles and moves it, while a state machine, made anew
 * at each show, decides on each update what it does.
 */
#include "race/builder/car/AICarBuilderEntity.h"

#include "engine/core/runtime/Time.h"
#include "engine/render/components/MeshRenderer.h"
#include "race/flow/data/assets/GameSetting.h"

namespace rt::VyRace {

void AICarBuilderEntity::OnInit() {
    EntityOwnerType = EntityOwnerTypeEnum::AI;
    CarBuilderEntity::OnInit();
}

void AICarBuilderEntity::OnShow() {
    CarBuilderEntity::OnShow();
    // The base has to run first, since the states reach the car through the control that it sets
    // up.
    _fsm = std::make_unique<AICarBuilderEntityFsm>(*this);
    _fsm->LaunchWithState(AICarFsmState::AICarFsmStateInit);
}

void AICarBuilderEntity::OnHide(bool isShutdown) {
    CarBuilderEntity::OnHide(isShutdown);
    _fsm->Shutdown();
}

void AICarBuilderEntity::OnUpdate() {
    if (_fsm) _fsm->Update(Time::Delta());
}

void AICarBuilderEntity::ChangeMat() {
    for (MeshRenderer* mesh : GetCarBodyTransform().FindAllInChildren<MeshRenderer>())
        mesh->SetSharedMaterial(GameSetting::Instance().Setting().NpcBodyMat);
}

}  // namespace rt::VyRace
