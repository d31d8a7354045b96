#pragma once

#include "engine/physics/solver/ShapePairs.h"

namespace rt {

/// Calls the contact and trigger hooks of a step. The hooks may deactivate, add and destroy anything.
void Deliver(const TouchReports& touches);

}  // namespace rt
