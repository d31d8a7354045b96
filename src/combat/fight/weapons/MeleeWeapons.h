#pragma once

#include "combat/fight/weapons/WeaponBase.h"

namespace rt::Combat {

/// A turning blade, which hurts each part in its trigger at once, and then at an interval.
class WeaponSaw : public WeaponBase {
protected:
    /// Finds the blade, three nodes below the level's model, once the times below are read.
    bool InitBlade();
    void OnUpdateFightTime(float deltaTime) override;

    float BladeTurnSeconds = 1;
    float mDamageCd = 0;  ///< seconds

private:
    struct Target {
        Handle<Part> Victim;
        int Contacts = 0;  ///< a part can have several colliders
        float TimeLeft = 0;
    };

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Cut(Part& victim);

    Handle<Collider> mBladeCollider;
    std::vector<Target> mDamagedTargetMap;
};

/// Parameters: seconds for a turn of the blade, seconds between hits, damage.
class WeaponShortSaw : public WeaponSaw {
    bool InitParams(const std::vector<std::string>& params) override;
};

/// A saw on an arm that swings right round. Parameters: seconds for a turn of the arm, then those of the short saw.
class WeaponLongSaw : public WeaponSaw {
    bool InitParams(const std::vector<std::string>& params) override;
    void OnUpdateFightTime(float deltaTime) override;

    Handle<Node> mTrsSawBecket;
    float _armTurnSeconds = 1;
};

/// Stabs out and draws back, and hurts what its point runs into. Parameters: seconds for one stroke, damage.
class WeaponSpike : public WeaponBase {
    bool InitParams(const std::vector<std::string>& params) override;
    void OnUpdateFightTime(float deltaTime) override;
    void OnTriggerEnter(Collider& other) override;
    /// 0 is drawn back, 1 is out.
    void Extend(float share);

    Handle<Node> mTrsSpike, mTrsMoveCollider;
    WeaponTimer _stroke;
    bool mIsShow2HideState = false;
};

/// Hurts whatever it runs into. Parameter: damage.
class WeaponStrike : public WeaponBase {
    bool InitParams(const std::vector<std::string>& params) override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace rt::Combat
