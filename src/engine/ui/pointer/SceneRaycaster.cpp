/*
 * Casts a ray through a screen point from the camera on its own node, as far as that camera's far
 * distance and with its culling mask. Without a live camera it hits nothing.
 */
#include "engine/ui/pointer/SceneRaycaster.h"

#include "engine/physics/colliders/Collider.h"
#include "engine/physics/world/Physics.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/Node.h"

namespace rt {

Node* SceneRaycaster::Cast(Vec2 screenPoint) const {
    const auto* camera = Get<Camera>();
    if (!camera || !camera->IsLive()) return nullptr;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const auto hit = Physics::Raycast(ray.Origin, ray.Direction, camera->Far, camera->CullingMask, Physics::Triggers::Hit);
    return hit ? &hit->HitCollider->GetNode() : nullptr;
}

}  // namespace rt
