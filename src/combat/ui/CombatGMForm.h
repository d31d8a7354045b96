#pragma once

#include "shell/ui/FormBase.h"

namespace rt::Combat {

/// A blank form on which to try things out. It has no id, and nothing opens it.
class CombatGMForm : public FormBase {};

}  // namespace rt::Combat
