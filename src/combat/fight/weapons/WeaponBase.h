#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/fight/CombatFightSceneCarPartEntityLogic.h"
#include "combat/fight/FightEffects.h"

namespace rt::Combat {

/// Counts steps up to a length of time, and then starts over.
struct WeaponTimer {
    float Length = 0;  ///< seconds
    float Elapsed = 0;

    bool IsDueAfter(float deltaTime) {
        Elapsed += deltaTime;
        if (Elapsed < Length) return false;
        Elapsed = 0;
        return true;
    }
};

/// What makes a part a weapon, on the root of its template. It acts in fixed steps, by its row's `ATKParams`.
class WeaponBase : public Component {
public:
    using Part = CombatFightSceneCarPartEntityLogic;

    /// False, with an error logged, when the template or the row is not fit for this weapon; it must then never be started.
    bool OnShow(Part& source);
    void StartCombat() { _isInFighting = true; }
    virtual void FinishCombat();

protected:
    virtual bool InitParams(const std::vector<std::string>& params) = 0;
    virtual void OnUpdateFightTime(float /*deltaTime*/) {}

    bool IsInFighting() const { return _isInFighting; }
    Part& Source() const { return *SourceEntityLogic; }
    int AttackLayerMask() const { return CarLayerOf(!SourceEntityLogic->Data().IsPlayerCar); }
    /// Null unless the collider is of a part that is still on the other car.
    Part* EnemyOf(const Collider& collider) const;

    /// The row's damage with the car's offset.
    int DamageValue() const { return static_cast<int>(static_cast<float>(BaseDamage) * SourceEntityLogic->Data().DamageOffset); }
    void Hurt(Part& enemy) const { enemy.OnBeDamaged(DamageValue(), DamageSourceType::EnemyWeapon); }

    /// The muzzle of the level's model.
    Node* FindFirePoint() const;
    /// The level's model's first child, that one's first child, and so on.
    Node* FindMovingPiece(int depth) const;
    void PlaySound(FightSound sound) { WeaponSoundSerialId = PlayFightSound(sound); }
    void StopSound();

    int BaseDamage = 0;

private:
    void OnFixedUpdate() override;

    Handle<Part> SourceEntityLogic;
    bool _isInFighting = false;
    std::optional<int> WeaponSoundSerialId;
};

/// A weapon that does nothing.
class WeaponEmpty : public WeaponBase {
    bool InitParams(const std::vector<std::string>&) override { return true; }
};

}  // namespace rt::Combat
