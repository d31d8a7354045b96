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
    void ClearFollow() { _followRigidbody = nullptr; }
    void UpdateMoveDirection(int direction) { _nowMoveDirection = direction; }

private:
    void OnUpdate() override;

    Vec3 _rotateEulers{1, 0, 0};  ///< local degrees a frame, for each unit per second
    Handle<Body> _followRigidbody;
    bool _isMirror = false;
    int _nowMoveDirection = 0;
};

}  // namespace rt::Combat
