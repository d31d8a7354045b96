#pragma once

#include "framework/ui/UIGroupHelper.h"

namespace rt {

/// Gives a UI group a canvas of its own that fills the screen.
class FormGroupHelper final : public UIGroupHelper {
public:
    static constexpr int DepthFactor = 10000;  ///< sorting orders from one group to the next

    void SetDepth(int depth) override;

private:
    void OnCreate() override;
};

}  // namespace rt
