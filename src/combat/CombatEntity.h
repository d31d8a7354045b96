#pragma once

#include <memory>
#include <string>

#include "engine/core/text/EnumName.h"
#include "shell/entity/UniversalEntityData.h"
#include "shell/entity/UniversalEntityLogic.h"

namespace rt::Combat {

using CombatDefaultEntityData = UniversalEntityData;
using CombatDefaultEntityLogic = UniversalEntityLogic;

/// The mode's own entity groups, which go by these names.
enum class CombatEnityGroupEnum { CombatGrid, CombatScene };
inline constexpr auto PreviewEntityGroup = "Preview";

/// Load priorities: the higher is shown first.
struct CombatEntityPriority {
    static constexpr int MainBody = 1000;
    static constexpr int Fight = 500;
    static constexpr int Display = 100;  ///< parts on the board, previews and effects
};

/// Layer numbers, for physics and for the preview cameras.
enum class CombatCollisionLayerEnum { CombatPlayerCar = 18, CombatAICar, CombatScene, CombatBrokenFly, CombatRoad };

}  // namespace rt::Combat
