#pragma once

#include <memory>
#include <string>

#include "shell/entity/UniversalEntityData.h"
#include "shell/entity/UniversalEntityLogic.h"

namespace rt::Combat {

using CombatDefaultEntityData = UniversalEntityData;
using CombatDefaultEntityLogic = UniversalEntityLogic;

/// The names of the mode's entity groups.
struct CombatEnityGroup {
    static constexpr auto CombatGrid = "CombatGrid";
    static constexpr auto CombatScene = "CombatScene";
    static constexpr auto Preview = "Preview";
};

/// Load priorities: the higher is shown first.
struct CombatEntityPriority {
    static constexpr int MainBody = 1000;
    static constexpr int Fight = 500;
    static constexpr int Display = 100;  ///< parts on the board, previews and effects
};

/// Layer numbers, for physics and for the preview cameras.
enum class CombatCollisionLayerEnum { CombatPlayerCar = 18, CombatAICar, CombatScene, CombatBrokenFly, CombatRoad };

}  // namespace rt::Combat
