/*
 * Holds what weapons share: set-up from the part's row, a flag that gates both the fixed step and
 * the search for enemies, node lookup in the level's model, and the id of the last sound. OnShow
 * has to run first, as it sets the source that the rest reads.
 */
#include "combat/fight/weapons/WeaponBase.h"

#include "engine/core/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/scene/Node.h"
#include "framework/sound/SoundComponent.h"
#include "shell/GameLuncherEntry.h"

namespace rt::Combat {

bool WeaponBase::OnShow(Part& source) {
    SourceEntityLogic = &source;
    _isInFighting = false;
    if (InitParams(source.Row().ATKParams)) return true;
    Log::Error("The weapon '{}' can not be set up, and will do nothing.", source.Row().Id);
    return false;
}

void WeaponBase::FinishCombat() {
    _isInFighting = false;
    StopSound();
}

void WeaponBase::OnFixedUpdate() {
    if (_isInFighting) OnUpdateFightTime(Time::FixedDelta);
}

WeaponBase::Part* WeaponBase::EnemyOf(const Collider& collider) const {
    Part* part = _isInFighting ? Part::Of(collider) : nullptr;
    return part && part->GetNode().Layer() == AttackLayerMask() ? part : nullptr;
}

Node* WeaponBase::FindFirePoint() const {
    return SourceEntityLogic->LevelNode() ? SourceEntityLogic->LevelNode()->Find("FirePoint") : nullptr;
}

Node* WeaponBase::FindMovingPiece(int depth) const {
    Node* piece = SourceEntityLogic->LevelNode();
    for (; piece && depth > 0; --depth) piece = piece->Child(0);
    return piece;
}

void WeaponBase::StopSound() {
    // The exchange empties the id, so a second call does nothing; a burst weapon's FinishCombat
    // makes two.
    if (const auto serialId = std::exchange(WeaponSoundSerialId, {})) GameLuncherEntry::Sound->StopSound(*serialId);
}

}  // namespace rt::Combat
