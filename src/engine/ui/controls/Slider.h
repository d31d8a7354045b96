#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Image.h"

namespace rt {

/// A horizontal slider. Its knob travels from one side of the knob's parent to the other.
class Slider : public Control, public DragHandler {
public:
    float MinValue = 0, MaxValue = 1;
    bool WholeNumbers = false;
    /// Raised when the player moves it, never by SetValue.
    Signal<float> ValueChanged;

    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    float DragThreshold() const override { return 0; }

private:
    void OnEnable() override { SetValue(_value); }

    float _value = 0;
    Handle<Image> _fill;
    Handle<RectTransform> _knob;
};

}  // namespace rt
