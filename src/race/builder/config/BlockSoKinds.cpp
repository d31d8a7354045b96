/*
 * Gives the kinds of block their translated stats lines and their additional data fields. Each
 * Describe calls its parent's first, so a jet engine names the shared fields, then those of an
 * item, then its own. A stats line is put together on each call, and needs Localization to be set
 * by then.
 */
#include "race/builder/config/BlockSoKinds.h"

#include "engine/scene/data/Fields.h"
#include "framework/localization/LocalizationComponent.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {

// These lines show the catalogue's figures; what the player has tuned is kept in the race record
// and does not appear in them.
std::string BlockBodySo::StatsString() const { return GameLuncherEntry::Localization->GetString("Code19", LoadWeight, OffRoad); }
std::string BlockJetEngineSo::StatsString() const { return GameLuncherEntry::Localization->GetString("Code20", Force, Cd, Duration); }
std::string BlockSoBoard::StatsString() const { return GameLuncherEntry::Localization->GetString("Code21", OffRoad); }
std::string BlockSoWaterWing::StatsString() const { return GameLuncherEntry::Localization->GetString("Code22", Acc, OffRoad); }
std::string BlockSoWing::StatsString() const { return GameLuncherEntry::Localization->GetString("Code23", Lift, OffRoad); }
std::string BlockWheelSo::StatsString() const { return GameLuncherEntry::Localization->GetString("Code24", MaxSpeed, OffRoad); }

void BlockBodySo::Describe(Fields& fields) {
    // Without this call a body would lose the shared fields, such as Id and Weight.
    BlockSo::Describe(fields);
    fields("PitchForce", PitchForce);
    fields("PitchForceRange", PitchForceRange);
    fields("Mass", Mass);
    fields("MassRange", MassRange);
}

void BlockWheelSo::Describe(Fields& fields) {
    BlockSo::Describe(fields);
    fields("MotorEnable", MotorEnable);
    fields("Radius", Radius);
    fields("MaxSpeed", MaxSpeed);
    fields("MaxSpeedRange", MaxSpeedRange);
    fields("MaxSpeedAcc", MaxSpeedAcc);
    fields("MaxSpeedAccRange", MaxSpeedAccRange);
    fields("PhysicMaterial", PhysicMaterial);
    fields("SusSpring", SusSpring);
    fields("SusSpringRange", SusSpringRange);
    fields("SusDamper", SusDamper);
    fields("SusDamperRange", SusDamperRange);
    fields("SusLength", SusLength);
}

void BlockSoItem::Describe(Fields& fields) {
    BlockSo::Describe(fields);
    fields("Cd", Cd);
    fields("Duration", Duration);
    fields("DurationRange", DurationRange);
}

void BlockJetEngineSo::Describe(Fields& fields) {
    // Goes through the item kind rather than straight to BlockSo, or Cd, Duration and
    // DurationRange would be left out.
    BlockSoItem::Describe(fields);
    fields("Force", Force);
    fields("ForceRange", ForceRange);
    fields("SoundId", SoundId);
}

}  // namespace rt::VyRace
