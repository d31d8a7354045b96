#pragma once

#include "shell/boot/ProcedureBase.h"

namespace rt {

/// The first procedure: settles the language and the sound settings, with nothing loaded yet.
class ProcedureLaunch final : public ProcedureBase {
private:
    void OnInit() override;
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace rt
