#pragma once

#include "engine/scene/Component.h"

namespace rt {

/// Sets the crash reporter up in full, in a scene that wants it, and removes itself.
class CrashReporterInit final : public Component {
private:
    void OnCreate() override;
};

}  // namespace rt
