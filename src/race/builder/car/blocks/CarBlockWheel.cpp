#include "race/builder/car/blocks/CarBlockWheel.h"

#include "race/builder/config/BlockSoKinds.h"
#include "race/flow/data/record/UserData.h"
#include "race/flow/level/items/Water.h"

namespace rt::VyRace {

namespace {

constexpr float WheelPartMass = 2;
/// Per second: a coasting wheel's tread loses its whole top speed this often.
constexpr float DragPerTopSpeed = 2;

constexpr float WaterLift = 6;
constexpr float WaterDrag = 15;
constexpr float LeastVoxelRadius = 0.6f;

void MakeFloat(VyCarWheel& wheel) {
    Node& axle = wheel.AxleBody().GetNode();
    auto& flotsam = axle.GetOrAdd<Flotsam>();
    flotsam.Rigidbody = &wheel.AxleBody();
    flotsam.WaterLift = WaterLift;
    flotsam.Drag = WaterDrag;
    flotsam.VoxelRadius = std::max(wheel.wheelRadius, LeastVoxelRadius);
    flotsam.AddVoxel(axle);
}

}  // namespace

void CarBlockWheel::SetData(std::shared_ptr<BlockSo> config, Node& carTransform) {
    CarBlock::SetData(std::move(config), carTransform);
    const std::vector<VyCarWheel*> wheels = GetNode().FindAllInChildren<VyCarWheel>();
    _wheels.assign(wheels.begin(), wheels.end());
    for (VyCarWheel* wheel : wheels) PutOnLayer(wheel->GetNode(), "Wheel");
}

void CarBlockWheel::OnCarInit(CarCtrl& carCtrl) {
    CarBlock::OnCarInit(carCtrl);
    for (const auto& wheel : _wheels) {
        ConfigWheel(*wheel);
        wheel->reset();  // its anchor has just dropped by the suspension's length
        MakeFloat(*wheel);
    }
}

void CarBlockWheel::ConfigWheel(VyCarWheel& wheel) const {
    const auto* config = ConfigAs<BlockWheelSo>();
    if (!config) return;
    wheel.rigidbodyInterpolation = true;
    wheel.wheelMass = WheelPartMass;
    wheel.motorEnabled = config->MotorEnable;
    wheel.suspensionOffset = {0, -config->SusLength, 0};
    wheel.wheelRadius = config->Radius;
    wheel.wheelMaterial = config->PhysicMaterial;

    // Meeting a wheel on a rival's car gives the player its tuning record too; only the player's car drives by it.
    if (GameLuncherEntry::UserRacing) GameLuncherEntry::UserRacing->GetRemakeAttrInfo(config->Id);
    // A saved tuning is kept to the ranges that the tuning screen allows, whatever the file says.
    const BlockRemakeAttrInfo* tuning = Tuning();
    wheel.motorMaxSpeed = tuning ? config->MaxSpeedRange.Within(tuning->MaxSpeed) : config->MaxSpeed;
    wheel.motorAcceleration = tuning ? config->MaxSpeedAccRange.Within(tuning->MaxSpeedAcc) : config->MaxSpeedAcc;
    wheel.motorDrag = DragPerTopSpeed * wheel.motorMaxSpeed;
    wheel.suspensionSpring = tuning ? config->SusSpringRange.Within(tuning->SusSpring) : config->SusSpring;
    wheel.suspensionDamper = tuning ? config->SusDamperRange.Within(tuning->SusDamper) : config->SusDamper;
}

void CarBlockWheel::DoBroken() {
    CarBlock::DoBroken();
    for (const auto& wheel : _wheels) wheel->BrokenJoinWithBody();
}

void CarBlockWheel::MoveWheelsToCar() {
    for (const auto& wheel : _wheels) wheel->GetNode().SetParent(_carTransform.Get());
}

void CarBlockWheel::OnFixedUpdate() {
    if (!_carCtrl) return;
    for (const auto& wheel : _wheels) {
        if (wheel && wheel->InWater())
            wheel->AxleBody().AddForce(Axis::Forward * Prop.ForceInWater * _carCtrl->MotorDelta(), ForceMode::Acceleration);
    }
}

}  // namespace rt::VyRace
