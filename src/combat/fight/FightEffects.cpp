/*
 * Plays fight sounds and shows short hit effects and lasting weapon effects. Each effect is an
 * entity shown through CombatFightMgr, so it is hidden with the fight at the latest. The helpers
 * only fill in a data object; the entity reads it in OnShow to place itself. A hit effect then
 * counts down and hides itself, while a weapon effect has no timer.
 */
#include "combat/fight/FightEffects.h"

#include "combat/data/CombatAssetUtility.h"
#include "combat/fight/CombatFightMgr.h"
#include "engine/scene/Node.h"
#include "shell/sound/UniversalSoundExtension.h"

namespace rt::Combat {
namespace {

void PlayHitEffect(std::string_view effectName, Vec3 hitPos, Vec3 forward, float displayTime) {
    const auto data = std::make_shared<CombatHitEffectEntityData>();
    data->HitWorldPos = hitPos;
    // A zero vector has no direction for LookRotation to turn to, so up takes its place.
    data->FaceForward = forward == Vec3(0) ? Axis::Up : forward;
    data->DisplayTime = displayTime;
    CombatFightMgr::ShowEntity<CombatHitEffectEntityLogic>(data, CombatAssetUtility::GetEffectAsset(effectName),
                                                           CombatEntityPriority::Display);
}

}  // namespace

std::optional<int> PlayFightSound(FightSound sound) {
    // The enum value is the table row: PartBroken is 23, so Crash is 25. Inserting a name in the
    // middle shifts those after it.
    return UniversalSoundExtension::PlaySound(*GameLuncherEntry::Sound, static_cast<int>(sound));
}

void EffectTools::PlayHitExplodeEffect(Vec3 hitPos, Vec3 forward, float displayTime) {
    PlayHitEffect("HitExplosion", hitPos, forward, displayTime);
}

void EffectTools::PlayHitSparkEffect(Vec3 hitPos, Vec3 forward, float displayTime) {
    PlayHitEffect("HitSpark", hitPos, forward, displayTime);
}

int EffectTools::AttachWeaponEffect(std::string_view effectName, EntityLogic& weaponPart, Node& firePoint) {
    const auto data = std::make_shared<CombatWeaponEffectEntityData>();
    // The parent travels as id and node, because attaching waits until the effect is shown.
    data->ParentEntityId = weaponPart.Id();
    data->AttachedParentNode = &firePoint;
    return CombatFightMgr::ShowEntity<CombatWeaponEffectEntityLogic>(data, CombatAssetUtility::GetEffectAsset(effectName),
                                                                     CombatEntityPriority::Display);
}

void CombatHitEffectEntityLogic::OnShow() {
    CombatDefaultEntityLogic::OnShow();
    const auto data = DataAs<CombatHitEffectEntityData>();
    GetNode().SetPosition(data->HitWorldPos);
    GetNode().SetRotation(LookRotation(data->FaceForward));
    mWaitHideTime = data->DisplayTime;
}

void CombatHitEffectEntityLogic::OnEntityUpdate(float elapseSeconds, float) {
    // A display time of 0 or less hides the effect on its first update.
    mWaitHideTime -= elapseSeconds;
    if (mWaitHideTime <= 0) GameLuncherEntry::Entity->HideEntity(Id());
}

void CombatWeaponEffectEntityLogic::OnShow() {
    CombatDefaultEntityLogic::OnShow();
    const auto data = DataAs<CombatWeaponEffectEntityData>();
    GameLuncherEntry::Entity->AttachEntity(Id(), data->ParentEntityId, data->AttachedParentNode.Get());
    // Set after attaching, so that zero means the muzzle itself and not the place the effect had
    // before.
    GetNode().SetLocalPosition(Vec3(0));
    GetNode().SetLocalRotation(NoRotation);
}

}  // namespace rt::Combat
