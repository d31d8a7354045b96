#include "race/ui/detail/RemakeAttrItem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/data/DataNodeComponent.h"
#include "race/ui/guide/GameGuideCtrl.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/VyButton.h"

namespace rt::VyRace {
namespace {

constexpr float MarkerTravel = 544;  ///< canvas units
constexpr float MarkerY = -50;

constexpr float LargeRangeFrom = 100;
constexpr float LargeRangeStep = 10;
constexpr Color EditableBar{1, 252 / 255.f, 33 / 255.f, 1};
constexpr Color ReadOnlyBar{201 / 255.f, 201 / 255.f, 201 / 255.f, 1};

float Within(float value, ValueModifyRange range) { return std::max(std::min(value, range.MaxValue), range.MinValue); }

}  // namespace

void RemakeAttrItem::OnCreate() {
    if (_btnReset) _btnReset->Clicked.Listen(*this, [this] { SetCurAttrValue(_suggestValue, true); });
    if (!_slider) return;
    _slider->ValueChanged.Listen(
        *this, [this](float rate) { SetCurAttrValue(std::trunc(std::lerp(_range.MinValue, _range.MaxValue, rate)), false); });
}

void RemakeAttrItem::InitAttrValue(float current, float suggested, ValueModifyRange range, std::string name,
                                   std::function<void(float)> update) {
    GetNode().SetActive(true);
    _isAttrChanged = false;
    _suggestValue = suggested;
    _range = range;
    _onUpdateAttrValueAction = std::move(update);
    if (_txtName) _txtName->SetText(std::move(name));

    const bool canRemake = bool(_onUpdateAttrValueAction);
    for (Control* control : GetNode().FindAllInChildren<Control>()) {
        control->Interactable = canRemake;
        if (auto* button = dynamic_cast<VyButton*>(control)) button->SetGray(!canRemake);
    }
    OnFilled(canRemake, suggested);
    Show(current, true);
}

void RemakeAttrItem::SetCurAttrValue(float value, bool updateBar) {
    if (!_onUpdateAttrValueAction || Within(value, _range) == _curValue) return;
    Show(value, updateBar);
    _isAttrChanged = true;
    _onUpdateAttrValueAction(_curValue);
    if (GameGuideCtrl::Instance().IsInGuiding()) GameLuncherEntry::DataNode->SetData(GuideDataNodeDefine::DN_RemakeIsChangeValue, true);
}

void RemakeAttrItem::Show(float value, bool updateBar) {
    _curValue = Within(value, _range);
    if (_txtValue) _txtValue->SetText(ValueText());
    if (_slider && updateBar) _slider->SetValue(RatioOf(_curValue));
    if (_bar) _bar->FillAmount = RatioOf(_curValue);
}

float RemakeAttrItem::RatioOf(float value) const {
    const float span = _range.MaxValue - _range.MinValue;
    return span > 0 ? (Within(value, _range) - _range.MinValue) / span : 0;
}

void RemakeAttrItem::Describe(Fields& fields) {
    fields("Slider", _slider);
    fields("Bar", _bar);
    fields("Reset", _btnReset);
    fields("NameLabel", _txtName);
    fields("ValueLabel", _txtValue);
}

void RemakeAttrItemA::OnFilled(bool canRemake, float suggested) {
    if (_bar) UniversalUIExtension::SetOverSprite(*_bar, "AtlasBlockDetail", canRemake ? "radio_button" : "radio_button2");
    if (_suggestMarker) _suggestMarker->SetAnchoredPosition({(RatioOf(suggested) - 0.5f) * MarkerTravel, MarkerY});
}

std::string RemakeAttrItemA::ValueText() const { return TextUtility::Format("{0}", CurValue()); }

void RemakeAttrItemA::Describe(Fields& fields) {
    RemakeAttrItem::Describe(fields);
    fields("Marker", _suggestMarker);
}

void RemakeAttrItemB::OnCreate() {
    RemakeAttrItem::OnCreate();
    if (_btnAdd) _btnAdd->Clicked.Listen(*this, [this] { SetCurAttrValue(CurValue() + Step(), true); });
    if (_btnDel) _btnDel->Clicked.Listen(*this, [this] { SetCurAttrValue(CurValue() - Step(), true); });
}

void RemakeAttrItemB::OnFilled(bool canRemake, float) {
    if (_bar) _bar->Tint = canRemake ? EditableBar : ReadOnlyBar;
}

float RemakeAttrItemB::Step() const { return Range().MaxValue >= LargeRangeFrom ? LargeRangeStep : 1; }

std::string RemakeAttrItemB::ValueText() const { return std::to_string(std::lround(CurValue() / Step())); }

void RemakeAttrItemB::Describe(Fields& fields) {
    RemakeAttrItem::Describe(fields);
    fields("Plus", _btnAdd);
    fields("Minus", _btnDel);
}

}  // namespace rt::VyRace
