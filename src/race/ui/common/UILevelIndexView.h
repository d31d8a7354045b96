#pragma once

#include "engine/scene/Component.h"

namespace rt::VyRace {

/// Shows the level's number in the first text at or below its node.
class UILevelIndexView : public Component {
private:
    void OnEnable() override;
};

}  // namespace rt::VyRace
