#pragma once

#include "shell/boot/ProcedureBase.h"

namespace rt {

/// The first procedure: settles the language and the sound settings, with nothing loaded yet.
class ProcedureLaunch final : public ProcedureBase {
public:
    /// The setting that names the language, which wins over the device's.
    static constexpr auto LanguageSetting = "Setting.Language";

private:
    void OnInit() override;
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace rt
