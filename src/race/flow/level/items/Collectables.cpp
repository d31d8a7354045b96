/*
 * Holds what the items on the road do by themselves: the finish line stops an opponent's motor,
 * coins spin, and a target disappears when the player's car hits it.
 */
#include "race/flow/level/items/Collectables.h"

#include "engine/core/runtime/Time.h"
#include "engine/physics/colliders/Collider.h"
#include "race/builder/car/AICarBuilderEntity.h"
#include "race/builder/car/PlayerCarBuilderEntity.h"
#include "shell/GameLuncherEntry.h"
#include "shell/services/NativeComponent.h"
#include "shell/sound/UniversalSoundExtension.h"

namespace rt::VyRace {
namespace {

constexpr float CoinSpin = 90;  ///< degrees per second
constexpr int HitSound = 7;

}  // namespace

void CompleteTrigger::OnTriggerEnter(Collider& other) {
    if (auto* opponent = other.FindInParents<AICarBuilderEntity>()) opponent->StopMotor();
}

void Gold::OnUpdate() { GetNode().Rotate({0, CoinSpin * Time::Delta(), 0}); }

// The flag is set with the first hit, so further colliders of the same car cannot repeat the
// vibration and the sound. Other cars leave the target standing.
void BeHitTriggerHandler::OnTriggerEnter(Collider& other) {
    if (isTriggerBeHit || !other.FindInParents<PlayerCarBuilderEntity>()) return;
    isTriggerBeHit = true;
    GetNode().SetActive(false);
    GameLuncherEntry::Native->VibrateNormal();
    UniversalSoundExtension::PlaySound(*GameLuncherEntry::Sound, HitSound);
}

}  // namespace rt::VyRace
