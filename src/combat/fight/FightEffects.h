#pragma once

#include <optional>
#include <string_view>

#include "combat/CombatEntity.h"

namespace rt::Combat {

/// Rows of the Sound table.
enum class FightSound { PartBroken = 23, Strike, Crash, Laser, BulletHit, Flame, GunShot, SawHit };

/// Returns the sound's serial id.
std::optional<int> PlayFightSound(FightSound sound);

struct EffectTools {
    static constexpr float HitSeconds = 0.3f;

    /// An effect without a direction faces up.
    static void PlayHitExplodeEffect(Vec3 hitPos, Vec3 forward, float displayTime = HitSeconds);
    static void PlayHitSparkEffect(Vec3 hitPos, Vec3 forward, float displayTime = HitSeconds);
    /// Hangs an effect on a weapon's muzzle, where it shows while that node is active. Returns its entity id.
    static int AttachWeaponEffect(std::string_view effectName, EntityLogic& weaponPart, Node& firePoint);
};

class CombatHitEffectEntityData : public CombatDefaultEntityData {
public:
    Vec3 HitWorldPos{0};
    Vec3 FaceForward = Axis::Up;
    float DisplayTime = EffectTools::HitSeconds;
};

/// Hides itself when its time is up.
class CombatHitEffectEntityLogic : public CombatDefaultEntityLogic {
    void OnShow() override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

    float mWaitHideTime = 0;
};

class CombatWeaponEffectEntityData : public CombatDefaultEntityData {
public:
    int ParentEntityId = 0;
    Handle<Node> AttachedParentNode;
};

class CombatWeaponEffectEntityLogic : public CombatDefaultEntityLogic {
    void OnShow() override;
};

}  // namespace rt::Combat
