#pragma once

#include "engine/scene/Routine.h"
#include "shell/boot/ProcedureBase.h"

namespace rt {

/// Brings up the splash and starts its progress bar.
class ProcedureSplash final : public ProcedureBase {
private:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    Routine ShowSplash();

    bool _animEnd = false;
};

}  // namespace rt
