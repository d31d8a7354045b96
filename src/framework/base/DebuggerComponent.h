#pragma once

#include "framework/base/FrameworkComponent.h"

namespace rt {

/// Whether the developers' tools may show themselves.
class DebuggerComponent : public FrameworkComponent {
public:
    bool ActiveWindow = false;
};

}  // namespace rt
