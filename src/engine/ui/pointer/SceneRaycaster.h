#pragma once

#include "engine/core/Math.h"
#include "engine/render/components/Roster.h"
#include "engine/scene/Component.h"

namespace rt {

/// Beside a camera: sends pointers that hit no UI on to the colliders that the camera sees, triggers included.
class SceneRaycaster : public Component {
public:
    /// The node of the nearest collider under a screen point.
    Node* Cast(Vec2 screenPoint) const;

private:
    void OnEnable() override { _seat.Take(*this); }
    void OnDisable() override { _seat.Leave(); }

    Roster<SceneRaycaster>::Seat _seat;
};

}  // namespace rt
