#pragma once

#include "engine/physics/colliders/PhysicsMaterial.h"
#include "race/builder/config/BlockSo.h"

namespace rt::VyRace {

class BlockBodySo : public BlockSo {
public:
    float PitchForce = 1;  ///< how fast the car levels itself, radians/s
    ValueModifyRange PitchForceRange{0, 50};
    float Mass = 15;  ///< kg
    ValueModifyRange MassRange{2, 50};

    std::string StatsString() const override;
    void Describe(Fields& fields) override;
};

class BlockWheelSo : public BlockSo {
public:
    bool MotorEnable = true;
    float Radius = 0;
    float MaxSpeed = 0;  ///< of the tread, units/s
    ValueModifyRange MaxSpeedRange{1, 100};
    float MaxSpeedAcc = 0;  ///< of the tread, units/s²
    ValueModifyRange MaxSpeedAccRange{30, 1000};
    PhysicsMaterial PhysicMaterial;
    float SusSpring = 400;  ///< N per unit
    ValueModifyRange SusSpringRange{20, 2000};
    float SusDamper = 20;  ///< N per unit/s
    ValueModifyRange SusDamperRange{0, 200};
    float SusLength = 0;  ///< how far the unloaded axle hangs below its place in the block

    std::string StatsString() const override;
    void Describe(Fields& fields) override;
};

/// A block that the player fires during the race.
class BlockSoItem : public BlockSo {
public:
    float Cd = 0;        ///< seconds
    float Duration = 0;  ///< seconds
    ValueModifyRange DurationRange{1, 100};

    void Describe(Fields& fields) override;
};

class BlockJetEngineSo : public BlockSoItem {
public:
    float Force = 0;  ///< forward acceleration of the body, units/s²
    ValueModifyRange ForceRange{1, 100};
    int SoundId = -1;  ///< a row of the sound table; -1 for none

    std::string StatsString() const override;
    void Describe(Fields& fields) override;
};

class BlockSoMissileBoom : public BlockSoItem {};

class BlockBoxSo : public BlockSo {};

class BlockSoBoard : public BlockSo {
public:
    std::string StatsString() const override;
};

class BlockSoWing : public BlockSo {
public:
    std::string StatsString() const override;
};

class BlockSoWaterWing : public BlockSo {
public:
    std::string StatsString() const override;
};

}  // namespace rt::VyRace
