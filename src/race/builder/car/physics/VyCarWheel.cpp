/*
 * Tracks the waters and platforms that a wheel touches by keeping one entry per enter event and
 * removing one per matching exit. Of the water events, only the change from no water to some, and
 * back, reaches the delegate and the splash. The splash is an entity, known here only by its id.
 */
#include "race/builder/car/physics/VyCarWheel.h"

#include "engine/physics/world/Physics.h"
#include "race/flow/entities/RaceEntityExtension.h"
#include "race/flow/level/items/Water.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {

namespace {

PlatformItem* PlatformOf(const Collision& collision) { return collision.OtherBody ? collision.OtherNode.Get<PlatformItem>() : nullptr; }

/// Returns whether there was one.
template <class T>
bool RemoveOne(std::vector<Handle<T>>& entries, T* item) {
    const auto found = std::ranges::find(entries, Handle(item));
    if (!item || found == entries.end()) return false;
    // Only one entry goes, so a platform entered twice still counts after one exit.
    entries.erase(found);
    return true;
}

}  // namespace

void VyCarWheel::initialize(ZevoPlayer& player) {
    ZevoWheel::initialize(player);
    _enterWaterIds.clear();
    _enterPlatformIds.clear();
}

void VyCarWheel::IgnoreBodyCollision(Collider& collider) {
    // Does nothing while the wheel has no parent player, so a call made too early is lost.
    if (getParentPlayer()) Physics::IgnoreCollision(getCollider(), collider);
}

void VyCarWheel::onCollisionEnter(const Collision& collision) {
    if (PlatformItem* platform = PlatformOf(collision)) _enterPlatformIds.emplace_back(platform);
}

void VyCarWheel::onCollisionExit(const Collision& collision) { RemoveOne(_enterPlatformIds, PlatformOf(collision)); }

void VyCarWheel::onTriggerEnter(Collider& other) {
    SceneItemSlowdownWater* water = SceneItemSlowdownWater::Of(other);
    if (!water) return;
    // Asked before the new entry is added, or the wheel would already count as wet. With
    // overlapping waters A and B, only entering A is reported.
    if (!InWater()) {
        if (Delegate) Delegate->OnWaterTrigger(*this, *water, true);
        ShowWaterFx(water->WaterLine());
    }
    _enterWaterIds.emplace_back(water);
}

void VyCarWheel::onTriggerExit(Collider& other) {
    SceneItemSlowdownWater* water = SceneItemSlowdownWater::Of(other);
    // Asked after the removal: leaving A while still in B reports nothing, and leaving B then
    // reports the exit with B.
    if (!RemoveOne(_enterWaterIds, water) || InWater()) return;
    if (Delegate) Delegate->OnWaterTrigger(*this, *water, false);
    HideWaterFx();
}

void VyCarWheel::ShowWaterFx(float waterLine) {
    if (!GameLuncherEntry::Entity) return;
    // Only one id is kept, so an earlier splash must go first or it could no longer be hidden.
    HideWaterFx();
    const auto splash = std::make_shared<EffectData>(RaceEntityType::WaterSplash);
    splash->Position = GetNode().Position();
    splash->Position.y = waterLine;
    splash->KeepTime = -1;
    splash->KeepFollow = &GetNode();
    _fxEntityId = splash->Id();
    RaceEntityExtension::ShowEffect(*GameLuncherEntry::Entity, splash);
}

void VyCarWheel::HideWaterFx() {
    // The id is zeroed at once, so a repeated call, such as OnDisable after the exit, does
    // nothing.
    const int id = std::exchange(_fxEntityId, 0);
    if (id != 0 && GameLuncherEntry::Entity) GameLuncherEntry::Entity->HideEntity(id);
}

}  // namespace rt::VyRace
