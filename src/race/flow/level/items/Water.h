#pragma once

#include <string_view>
#include <vector>

#include "race/flow/level/SceneItem.h"

namespace rt {
class Body;
}

namespace rt::VyRace {

/// A volume of water whose surface is at its node's height.
class SceneItemSlowdownWater : public SceneItem {
public:
    static constexpr std::string_view Tag = "Water";

    /// The water that the collider is the volume of, if it is one.
    static SceneItemSlowdownWater* Of(const Collider& collider);

    /// World y.
    float WaterLine() const { return _waterLine; }

private:
    void OnCreate() override { GetNode().SetTag(std::string(Tag)); }
    void OnEnable() override { _waterLine = GetNode().Position().y; }

    float _waterLine = 0;
};

/// Makes a body float. Water pushes it up and slows it at each of some sample points: the children of the child "Voxels",
/// and any that are added.
class Flotsam : public SceneItem {
public:
    /// The body on its own node, unless another is given.
    Handle<Body> Rigidbody;
    float VoxelRadius = 0.2f;  ///< world units
    float WaterLift = 6;       ///< gravities for each unit of depth, shared between the points
    float Drag = 0.6f;         ///< per second, at each point

    void Describe(Fields& fields) override;
    void AddVoxel(Node& point) { _voxels.emplace_back(&point); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    std::vector<Handle<Node>> _voxels;
    std::vector<Handle<SceneItemSlowdownWater>> _waters;  ///< once for each entry not yet left; the last one counts
};

}  // namespace rt::VyRace
