#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rt {
class Body;
}

namespace rt::Combat {

/// Turns a wheel's model with the speed of its body, and a little more while the car pushes.
class WheelRotateEffect : public Component {
public:
    void Describe(Fields& fields) override;

    /// `isMirror` is for a car that faces -z.
    void FollowRigidbody(Handle<Body> body, bool isMirror);
    void ClearFollow() { mFollowRigidbody = nullptr; }
    void UpdateMoveDirection(int direction) { NowMoveDirection = direction; }

private:
    void OnUpdate() override;

    Vec3 mRotateEulers{1, 0, 0};  ///< local degrees a frame, for each unit per second
    Handle<Body> mFollowRigidbody;
    bool _isMirror = false;
    int NowMoveDirection = 0;
};

}  // namespace rt::Combat
