#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rt {
class Camera;
}

namespace rt::Combat {

/// The arena's camera rig: it rides on the player's main body, and draws its camera back as the cars part.
class CombatFightCameraCtrl : public Component {
public:
    /// None while no arena is loaded.
    static inline Handle<CombatFightCameraCtrl> Instance;

    void Describe(Fields& fields) override;

    void SetWorldPos(Vec3 position);
    /// Up to this squared distance between the cars, the camera stays at its nearest.
    void SetStartCarSqrDistance(float distance) { mMinCarDistance = distance; }
    void SetFollowingObject(Node* target) { mLookAtTransform = target; }
    /// Loads the current level's sky.
    void UpdateSkybox();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Handle<Camera> mFightCamera;
    Vec3 mCameraMinLocalPos{0};
    Vec3 mCameraMaxLocalPos{0, 0, -8};
    float mMinCarDistance = 64;
    Handle<Node> mLookAtTransform;
};

}  // namespace rt::Combat
