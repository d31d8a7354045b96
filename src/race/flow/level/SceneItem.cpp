/*
 * Recognises cars by the layer of the node that was met.
 */
#include "race/flow/level/SceneItem.h"

#include "engine/physics/colliders/Collider.h"
#include "race/builder/car/CarBuilderEntity.h"

namespace rt::VyRace {

bool SceneItem::IsLayerCar(const Node& node) { return node.Layer() == Layers::Find("Wheel") || node.Layer() == Layers::Find("CarBody"); }

CarBuilderEntity* SceneItem::CarOf(const Collider& collider) {
    // The layer is tested first, so a collider on another layer gives null even if it sits beneath
    // a car.
    return IsLayerCar(collider.GetNode()) ? collider.FindInParents<CarBuilderEntity>() : nullptr;
}

}  // namespace rt::VyRace
