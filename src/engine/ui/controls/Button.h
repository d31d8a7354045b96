#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Image.h"

namespace rt {

class Button : public Control {
public:
    Signal<> Clicked;

    void Describe(Fields& fields) override;

    /// The button's face: the image it was given, or else the first at or below its node.
    Image* TargetImage() const;

    void OnPointerClick(const PointerEvent&) override { Press(); }
    /// Confirmation without a pointer.
    virtual void OnSubmit() { Press(); }

private:
    void Press();

    Handle<Image> _targetImage;
};

}  // namespace rt
