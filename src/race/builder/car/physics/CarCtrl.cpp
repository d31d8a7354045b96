/*
 * Finds the car's driving parts, initialises them once the blocks are in place, and derives the
 * car's size and balance from those blocks. Init must come first, since Assembly dereferences both
 * handles that it fills. While the race waits to start, each frame immobilises the car again.
 */
#include "race/builder/car/physics/CarCtrl.h"

#include "engine/core/Log.h"
#include "race/builder/car/physics/ZevoBasicEffects.h"
#include "race/flow/GameProgressMgr.h"

namespace rt::VyRace {

void CarCtrl::Init(EntityOwnerTypeEnum ownerType) {
    EntityOwnerType = ownerType;
    _carPlayer = FindInChildren<ZevoPlayer>();
    _carBody = FindInChildren<VyCarBody>();
    if (!_carPlayer || !_carBody) Log::Error("The car '{}' needs a ZevoPlayer and a VyCarBody.", GetNode().Path());
    if (!_carPlayer) _carPlayer = &GetNode().Add<ZevoPlayer>();
    if (!_carBody) _carBody = &Node::Create("CarBody", &GetNode()).Add<VyCarBody>();
}

void CarCtrl::Assembly() {
    _carPlayer->Init();
    // The effects give up when the player has no car body yet, so they come after the player's own
    // Init.
    if (auto* effects = FindInChildren<ZevoBasicEffects>()) effects->Init();
    const std::vector<VyCarWheel*> wheels = GetNode().FindAllInChildren<VyCarWheel>();
    _carWheels.assign(wheels.begin(), wheels.end());
    GetRigidBody().SetFrozen(Freeze::SideView);
    SetBroken(false);
    UpdateCarSizeAndMassCenter();
}

void CarCtrl::UpdateCarSizeAndMassCenter() {
    const auto& blocks = CarBodyTransform().Children();
    // Without blocks there is nothing to average, and the earlier values stay.
    if (blocks.empty()) return;
    Bounds pivots{blocks.front()->LocalPosition(), blocks.front()->LocalPosition()};
    Vec3 sum{0};
    for (const auto& block : blocks) {
        pivots.Encapsulate(block->LocalPosition());
        sum += block->LocalPosition();
    }
    // Pivots at y 0.5 and 1.5 and at z -1 and 1 give a height of 1.5, a lowest point of 0 and a
    // width of 2. The blocks' own extents don't count: a single block gives width 0.
    _carHeight = std::max(0.f, pivots.Max.y);
    _carMinY = std::min(0.f, pivots.Min.y);
    _carWidth = pivots.Size().z;
    // Each block weighs the same here, whatever it is. The body passes the value on when it next
    // applies its settings.
    _carBody->centerOfMass = sum / static_cast<float>(blocks.size());
}

bool CarCtrl::InWater() const {
    return std::ranges::any_of(_carWheels, [](const auto& wheel) { return wheel && wheel->InWater(); });
}

void CarCtrl::OnUpdate() {
    const GameProgressMgr* progress = GameProgressMgr::TryInstance();
    if (_carPlayer && progress && progress->GameCompetitionState() == GameCompetitionStateEnum::WaitStart) _carPlayer->immobilizeWithoutY();
}

}  // namespace rt::VyRace
