#pragma once

#include "engine/core/Signal.h"
#include "engine/core/runtime/Time.h"
#include "framework/base/FrameworkComponent.h"

namespace rt {

/// What concerns the run as a whole. It is also the host of routines that belong to no node of their own.
class BaseComponent : public FrameworkComponent {
public:
    /// Assets are used as they lie, without initialising packages or choosing a variant.
    bool EditorResourceMode = false;
    /// Asks the program around the game to start it afresh, after this frame.
    Signal<> RestartRequested;

    void Describe(Fields& fields) override;

    /// 1 is normal, 0 a pause.
    float GameSpeed() const { return Time::Scale; }
    void SetGameSpeed(float speed) { Time::Scale = std::max(speed, 0.f); }
};

}  // namespace rt
