#pragma once

#include "engine/scene/Node.h"

namespace rt::VyRace {

class CarBuilderEntity;

/// Base of the things on a course that cars meet.
class SceneItem : public Component {
public:
    /// The node is a car's wheel or one of its blocks.
    static bool IsLayerCar(const Node& node);
    /// The car that the collider is part of; null for anything else.
    static CarBuilderEntity* CarOf(const Collider& collider);
};

/// Marks a surface that carries wheels along; it goes on the node with the body.
class PlatformItem : public SceneItem {};

/// Marks a place where cars are expected to get stuck, for the level's author.
class TrappedAbleSpace : public Component {};

}  // namespace rt::VyRace
