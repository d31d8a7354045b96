#pragma once

#include "engine/ui/RectTransform.h"

namespace rt {

/// A component that works on its node's rectangle.
class UiComponent : public Component {
public:
    /// Added, filling the parent, if the node has none.
    RectTransform& Frame() const;

protected:
    void OnCreate() override { Frame(); }

private:
    mutable Handle<RectTransform> _frame;
};

}  // namespace rt
