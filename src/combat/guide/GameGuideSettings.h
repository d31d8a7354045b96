#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/data/Asset.h"

namespace rt::Combat {

/// The first car, as the tutorial has it built. Part ids are type ids of parts that are owned from the start; paths lead
/// from the default form group to a control.
class GameGuideSettings : public Asset {
public:
    struct Placement {
        int PartId = 2001;
        IVec2 Pos{3, 2};
    };

    /// The race tutorial's start button; carried by the shared settings format, and of no use in this mode.
    std::string BuildFindBtnStartPath = "StartButton";
    int Level = 1;  ///< the only combat level at which the tutorial starts
    Placement Body, LeftWheel, RightWheel, Weapon;
    std::string ClickCombatBtnFindPath;
    std::string RightMoveBtnFindPath;

    void Describe(Fields& fields) override;
};

}  // namespace rt::Combat
