#include "engine/ui/UiComponent.h"

#include "engine/scene/Node.h"

namespace rt {

RectTransform& UiComponent::Frame() const {
    if (!_frame) _frame = &GetNode().GetOrAdd<RectTransform>();
    return *_frame;
}

}  // namespace rt
