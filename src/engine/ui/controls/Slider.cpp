#include "engine/ui/controls/Slider.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"

namespace rt {

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("MinValue", MinValue);
    fields("MaxValue", MaxValue);
    fields("WholeNumbers", WholeNumbers);
    fields("Value", _value);
    fields("Fill", _fill);
    fields("Knob", _knob);
}

void Slider::SetValue(float value) {
    if (std::isnan(value)) value = MinValue;
    _value = std::max(MinValue, std::min(WholeNumbers ? std::round(value) : value, MaxValue));
    const float share = MaxValue > MinValue ? (_value - MinValue) / (MaxValue - MinValue) : 0;
    if (_fill) _fill->FillAmount = share;
    if (_knob) _knob->SetAnchors({share, _knob->AnchorMin().y}, {share, _knob->AnchorMax().y});
}

void Slider::OnDrag(const PointerEvent& event) {
    const RectTransform* track = _knob ? _knob->ParentFrame() : &Frame();
    const auto point = track ? track->ScreenToLocal(event.Position) : std::nullopt;
    if (!point || track->Size().x <= 0 || !IsInteractable()) return;
    const float before = _value;
    SetValue(glm::mix(MinValue, MaxValue, (point->x - track->LocalRect().Min.x) / track->Size().x));
    if (_value != before) ValueChanged.Emit(_value);
}

}  // namespace rt
