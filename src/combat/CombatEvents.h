#pragma once

#include <string>
#include <vector>

#include "combat/build/InstallResultEnum.h"
#include "combat/data/CarPartIds.h"
#include "engine/core/Handle.h"

namespace rt::Combat {

class CombatFightSceneCarPartEntityLogic;

/// The player wants to fight, and the car is fit for it.
struct StartCombatEventArgs {};

/// A part has gained a level, or a video has been counted towards its next.
struct CombatCarPartLvDataChangedEventArgs {
    int PartType = 0;
    int PartId = 0;
    int NewLevel = 0;
};

/// A dragged part has been let go, whether it fitted or not.
struct CombatCompleteDragInstallPartEventArgs {
    int CarPartId = 0;  ///< type id
    int Level = 1;
    InstallResultEnum ResultType = InstallResultEnum::Success;

    int CarPartLvId() const { return CarPartId * CarPartIdRange + Level; }
};

struct CombatFightBrokenPartEventArgs {
    Handle<CombatFightSceneCarPartEntityLogic> CarPartEntityLogic;
};

struct CombatFinishFightSendResultEventArgs {
    bool IsPlayerWin = false;
};

struct CombatRequsetUsePartToolEventArgs {
    bool IsPlayerUse = false;
    int ToolType = 0;
    std::vector<std::string> ToolParams;
};

}  // namespace rt::Combat
