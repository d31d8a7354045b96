#pragma once

#include "shell/boot/ProcedureBase.h"

namespace rt {

/// Waits for the packaged resources to be ready.
class ProcedureInitResources final : public ProcedureBase {
private:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    bool m_InitResourcesComplete = false;
};

}  // namespace rt
