#pragma once

#include "engine/ui/UiComponent.h"

namespace rt {

/// What lies at or below its node is drawn and hit only within the upright box around the node's rectangle.
class Clip : public UiComponent {};

}  // namespace rt
