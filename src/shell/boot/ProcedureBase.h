#pragma once

#include "framework/fsm/ProcedureComponent.h"

namespace rt {

/// The base of every procedure of the shell and of both modes.
class ProcedureBase : public Procedure {};

}  // namespace rt
