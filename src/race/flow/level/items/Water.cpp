/*
 * Water volumes and the bodies that float in them. Trigger entries and exits keep a list of the
 * waters a floating body is in, and each fixed step applies lift and drag at its active sample
 * points, using the last water in that list.
 */
#include "race/flow/level/items/Water.h"

#include <algorithm>

#include "engine/physics/bodies/Body.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/world/Physics.h"
#include "engine/scene/data/Fields.h"

namespace rt::VyRace {

SceneItemSlowdownWater* SceneItemSlowdownWater::Of(const Collider& collider) {
    return collider.GetNode().Tag() == Tag ? collider.Get<SceneItemSlowdownWater>() : nullptr;
}

void Flotsam::Describe(Fields& fields) {
    fields("VoxelRadius", VoxelRadius);
    fields("WaterLift", WaterLift);
    fields("Drag", Drag);
}

void Flotsam::OnCreate() {
    if (!Rigidbody) Rigidbody = Get<Body>();
    if (const Node* voxels = GetNode().Find("Voxels")) {
        for (const auto& point : voxels->Children()) AddVoxel(*point);
    }
}

void Flotsam::OnTriggerEnter(Collider& other) {
    if (auto* water = SceneItemSlowdownWater::Of(other)) _waters.emplace_back(water);
}

void Flotsam::OnTriggerExit(Collider& other) {
    const auto entry = std::ranges::find(_waters, SceneItemSlowdownWater::Of(other), &Handle<SceneItemSlowdownWater>::Get);
    if (entry != _waters.end()) _waters.erase(entry);
}

void Flotsam::OnFixedUpdate() {
    if (_waters.empty() || !_waters.back() || !Rigidbody) return;
    // Inactive points still count in the divisor, so switching points off lowers the total lift.
    // With WaterLift 6, a depth of 0.2 at all points gives 1.2 gravities.
    const float liftPerDepth = -Physics::Gravity.y * WaterLift / static_cast<float>(_voxels.size());
    for (const Handle<Node>& voxel : _voxels) {
        if (!voxel || !voxel->IsActive()) continue;
        const Vec3 point = voxel->Position();
        // Depth runs from 0, just clear of the surface, to the point's full diameter.
        const float depth = std::clamp(_waters.back()->WaterLine() - (point.y - VoxelRadius), 0.f, 2 * VoxelRadius);
        Rigidbody->AddForceAt(Axis::Up * (liftPerDepth * depth) - Drag * Rigidbody->VelocityAt(point), point, ForceMode::Acceleration);
    }
}

}  // namespace rt::VyRace
