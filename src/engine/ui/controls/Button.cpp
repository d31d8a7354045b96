#include "engine/ui/controls/Button.h"

#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"

namespace rt {

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("TargetImage", _targetImage);
}

Image* Button::TargetImage() const { return _targetImage ? _targetImage.Get() : GetNode().FindInChildren<Image>(true); }

void Button::Press() {
    if (IsLive() && IsInteractable()) Clicked.Emit();
}

}  // namespace rt
