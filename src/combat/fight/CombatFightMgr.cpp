/*
 * Runs one fight from its start points to its result. SetNowFightScene has to come before
 * ShowCars, which copies the stored start points into the data of each car. The cars are held as
 * entity ids and looked up on every use, so a lookup can give null and the methods here check for
 * that. StartCombat raises a flag that FinishCombat lowers, which ties one announced result to one
 * start. Ids of entities shown through ShowEntity are collected so that DestoryInstance can hide
 * them.
 */
#include "combat/fight/CombatFightMgr.h"

#include "combat/CombatEvents.h"
#include "combat/data/CombatAssetUtility.h"
#include "combat/fight/CombatFightCars.h"
#include "combat/fight/arena/CombatFightCameraCtrl.h"
#include "combat/fight/arena/SceneBoundTrap.h"
#include "combat/flow/CombatLevelMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "framework/data/DataTableComponent.h"
#include "framework/event/EventComponent.h"

namespace rt::Combat {

void CombatFightMgr::DestoryInstance() {
    if (!TryInstance()) return;
    if (SceneBoundTrap::Instance) SceneBoundTrap::Instance->StopCombat();
    // The list is emptied first and the loop walks the old contents, so an id added while hiding
    // cannot disturb it. The instance is dropped only afterwards, since this line still reads from
    // it.
    for (const int entityId : std::exchange(Instance()._entityIds, {})) GameLuncherEntry::Entity->HideEntity(entityId);
    SetInstance(nullptr);
}

void CombatFightMgr::SetNowFightScene(const std::string& sceneAssetName) {
    const std::vector<Node*> roots = World::Current().SceneRoots(sceneAssetName);
    const auto startPoint = [&](const std::string& side) {
        // Only the first root is searched. A missing point is logged and replaced by the world
        // origin.
        const Node* point = roots.empty() ? nullptr : roots.front()->Find("Terrain/CarInitPoint/" + side);
        if (!point) Log::Error("The arena '{}' has no start point '{}'.", sceneAssetName, side);
        return point ? point->Position() : Vec3(0);
    };
    mPlayerCarStartStandWorldPos = startPoint("Player");
    mAIStartCarStandWorldPos = startPoint("AI");

    const auto& camera = CombatFightCameraCtrl::Instance;
    if (!camera) return;
    camera->UpdateSkybox();
    camera->SetWorldPos(mPlayerCarStartStandWorldPos);
    // The dot product of the gap with itself is the squared distance: starts 6 units apart give
    // 36.
    camera->SetStartCarSqrDistance(
        glm::dot(mAIStartCarStandWorldPos - mPlayerCarStartStandWorldPos, mAIStartCarStandWorldPos - mPlayerCarStartStandWorldPos));
}

void CombatFightMgr::ShowCars(const CarLayout& playerParts, const CarLayout& aiParts) {
    const std::string asset = CombatAssetUtility::GetCombatSceneCarAsset();
    const auto player = std::make_shared<CombatFightCarEntityData>();
    player->TotalCarPartInfoList = playerParts;
    player->StartStandWorldPos = mPlayerCarStartStandWorldPos;
    player->IsPlayerCar = true;
    _playerCarId = ShowEntity<CombatFightPlayerCarEntityLogic>(player, asset, CombatEntityPriority::Fight);

    const auto ai = std::make_shared<CombatFightCarEntityData>();
    ai->TotalCarPartInfoList = aiParts;
    ai->StartStandWorldPos = mAIStartCarStandWorldPos;
    // Without a config the opponent's three factors keep their default of 1, as the player's do.
    if (const auto config = CombatLevelMgr::Instance().CurAICarConfig()) {
        ai->HpOffset = config->HpOffset;
        ai->DamageOffset = config->DamageOffset;
        ai->ForceOffset = config->ForceOffset;
    }
    _aiCarId = ShowEntity<CombatFightAICarEntityLogic>(ai, asset, CombatEntityPriority::Fight);
}

CombatFightCarEntityLogic* CombatFightMgr::PlayerCarEntityLogic() const {
    return GameLuncherEntry::Entity->GetEntity<CombatFightCarEntityLogic>(_playerCarId);
}

CombatFightCarEntityLogic* CombatFightMgr::AICarEntityLogic() const {
    return GameLuncherEntry::Entity->GetEntity<CombatFightCarEntityLogic>(_aiCarId);
}

bool CombatFightMgr::AreCarsAssembled() const {
    // AreCarsShown has to be tested first, because the two calls after it dereference the lookups.
    return AreCarsShown() && PlayerCarEntityLogic()->IsLoadPartsCompleted() && AICarEntityLogic()->IsLoadPartsCompleted();
}

void CombatFightMgr::FollowPlayerCar() {
    const CombatFightCarEntityLogic* player = PlayerCarEntityLogic();
    // The main body is null until the parts have arrived, so an earlier call would hand the camera
    // no target.
    if (player && CombatFightCameraCtrl::Instance) CombatFightCameraCtrl::Instance->SetFollowingObject(player->GetMainBodyTransform());
}

void CombatFightMgr::StartCombat() {
    // If either car is missing the flag stays down, and a later FinishCombat returns without
    // sending a result.
    if (!AreCarsShown()) return;
    _isInCombatFighting = true;
    AICarEntityLogic()->StartCombat();
    PlayerCarEntityLogic()->StartCombat();
    if (SceneBoundTrap::Instance) SceneBoundTrap::Instance->StartCombat();
}

void CombatFightMgr::FinishCombat(bool isPlayerWin) {
    // The flag is lowered before anything is stopped, so a call made from within the steps below
    // ends here too.
    if (!std::exchange(_isInCombatFighting, false)) return;
    if (SceneBoundTrap::Instance) SceneBoundTrap::Instance->StopCombat();
    if (CombatFightCameraCtrl::Instance) CombatFightCameraCtrl::Instance->SetFollowingObject(nullptr);
    for (CombatFightCarEntityLogic* car : {AICarEntityLogic(), PlayerCarEntityLogic()}) {
        if (car) car->FinishCombat();
    }
    GameLuncherEntry::Event->Fire(CombatFinishFightSendResultEventArgs{isPlayerWin});
}

void CombatFightMgr::OnRequestAddMoveForce(int forceDirection) {
    if (CombatFightCarEntityLogic* player = PlayerCarEntityLogic()) player->RequestMove(forceDirection);
}

std::shared_ptr<const DRCarPartAttrConfig> CombatFightMgr::GetPlayerPartToolParams() const {
    const CombatFightCarEntityLogic* player = PlayerCarEntityLogic();
    if (!player) return nullptr;
    // This searches the layout the car was built from, not the parts still on it, so the row is
    // found even after the tool has broken off.
    for (const CarPartContainerBuildData& part : player->Data().TotalCarPartInfoList) {
        auto row = GameLuncherEntry::DataTable->GetDataRow<DRCarPartAttrConfig>(part.CarPartLvId);
        if (row && row->Is(CarPartTypeEnum::Tool)) return row;
    }
    return nullptr;
}

FightStatistics CombatFightMgr::Statistics() const {
    // Both cars must still be shown, otherwise every figure is empty; read this before
    // DestoryInstance hides them.
    if (!AreCarsShown()) return {};
    const CombatFightCarEntityLogic& player = *PlayerCarEntityLogic();
    const CombatFightCarEntityLogic::Tally& tally = player.Totals();
    // The damage dealt by the player is what the opponent's car has tallied as taken from its
    // enemy.
    return {.HurtEnemy = AICarEntityLogic()->Totals().TotalBeHurtByEnemy,
            .DamageByWall = tally.TotalBeHurtByWall,
            .DamageByEnemy = tally.TotalBeHurtByEnemy,
            .LeftMoveCount = tally.LeftMoveCount,
            .LeftMoveTimeLength = tally.LeftMoveCountTimeLength,
            .RightMoveCount = tally.RightMoveCount,
            .RightMoveTimeLength = tally.RightMoveCountTimeLength,
            .UsedParts = player.Data().TotalCarPartInfoList};
}

}  // namespace rt::Combat
