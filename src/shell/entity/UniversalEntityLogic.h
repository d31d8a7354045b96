#pragma once

#include "framework/entity/EntityLogic.h"
#include "shell/entity/UniversalEntityData.h"

namespace rt {

/// Base of every entity of the game.
class UniversalEntityLogic : public EntityLogic {
protected:
    /// Takes the pose of its `UniversalEntityData`; overrides call this first.
    void OnShow() override;
};

}  // namespace rt
