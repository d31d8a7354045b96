/*
 * Runs a tuning row whose slider, bar and number all follow one current value. InitAttrValue fills
 * the row without reporting a change; later edits go through SetCurAttrValue, which passes the new
 * value to the owner's callback. The two variants supply their look through OnFilled and their
 * number through ValueText. A row without a callback is read-only.
 */
#include "race/ui/detail/RemakeAttrItem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/data/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/data/DataNodeComponent.h"
#include "race/ui/guide/GameGuideCtrl.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {
namespace {

constexpr float MarkerTravel = 544;  ///< canvas units
constexpr float MarkerY = -50;

constexpr float LargeRangeFrom = 100;
constexpr float LargeRangeStep = 10;
constexpr Color EditableBar{1, 252 / 255.f, 33 / 255.f, 1};
constexpr Color ReadOnlyBar{201 / 255.f, 201 / 255.f, 201 / 255.f, 1};

}  // namespace

void RemakeAttrItem::OnCreate() {
    if (btnReset) btnReset->Clicked.Listen(*this, [this] { OnClickBtnReset(); });
    if (!scrollbarProgress) return;
    scrollbarProgress->ValueChanged.Listen(*this, [this](float rate) { OnValueChangedByBar(rate); });
}

void RemakeAttrItem::InitAttrValue(float current, float suggested, ValueModifyRange range, std::string name,
                                   std::function<void(float)> update) {
    GetNode().SetActive(true);
    // Marks the start of a new count of changes; BlockDetailForm asks for the old state before it
    // refills the panel.
    isAttrChanged = false;
    suggestValue = suggested;
    // The range has to be in place before OnFilled and Show, which both compute ratios from it.
    _range = range;
    onUpdateAttrValueAction = std::move(update);
    if (txtName) txtName->SetText(std::move(name));

    const bool canRemake = bool(onUpdateAttrValueAction);
    for (Control* control : GetNode().FindAllInChildren<Control>()) {
        control->Interactable = canRemake;
        if (auto* button = dynamic_cast<VyButton*>(control)) button->SetGray(!canRemake);
    }
    OnFilled(canRemake, suggested);
    // Show is called directly because SetCurAttrValue would mark the row as changed and call the
    // owner back.
    Show(current, true);
}

void RemakeAttrItem::OnValueChangedByBar(float rate) {
    // Dragging yields whole values: in a range of 10 to 20, a rate of 0.57 gives 15.7 and so 15.
    // The slider is not written back, or it would jump from 0.57 to 0.5 under the finger.
    SetCurAttrValue(std::trunc(std::lerp(_range.MinValue, _range.MaxValue, rate)), false);
}

void RemakeAttrItem::SetCurAttrValue(float value, bool updateBar) {
    // Compares what Within returns, not the raw value, so a request that ends at the current value
    // causes no callback.
    if (!onUpdateAttrValueAction || _range.Within(value) == curValue) return;
    Show(value, updateBar);
    // Stays set even if the player returns to the first value; only InitAttrValue clears it.
    isAttrChanged = true;
    onUpdateAttrValueAction(curValue);
    if (GameGuideCtrl::Instance().IsInGuiding()) GameLuncherEntry::DataNode->SetData(GuideDataNodeDefine::DN_RemakeIsChangeValue, true);
}

void RemakeAttrItem::Show(float value, bool updateBar) {
    curValue = _range.Within(value);
    if (txtValue) txtValue->SetText(ValueText());
    if (scrollbarProgress && updateBar) scrollbarProgress->SetValue(RatioOf(curValue));
    if (imgBarProgressValue) imgBarProgressValue->FillAmount = RatioOf(curValue);
}

float RemakeAttrItem::RatioOf(float value) const {
    const float span = _range.MaxValue - _range.MinValue;
    // In a range of 10 to 20, 15 gives 0.5. An empty or reversed range gives 0 and avoids the
    // division.
    return span > 0 ? (_range.Within(value) - _range.MinValue) / span : 0;
}

void RemakeAttrItem::Describe(Fields& fields) {
    fields("Slider", scrollbarProgress);
    fields("Bar", imgBarProgressValue);
    fields("Reset", btnReset);
    fields("NameLabel", txtName);
    fields("ValueLabel", txtValue);
}

void RemakeAttrItemA::OnFilled(bool canRemake, float suggested) {
    if (imgBarProgressValue)
        UniversalUIExtension::SetOverSprite(*imgBarProgressValue, "AtlasBlockDetail", canRemake ? "radio_button" : "radio_button2");
    // The ratio is centred before scaling, so x runs from -272 to 272; a ratio of 0.75 lands at
    // 136.
    if (_suggestMarker) _suggestMarker->SetAnchoredPosition({(RatioOf(suggested) - 0.5f) * MarkerTravel, MarkerY});
}

std::string RemakeAttrItemA::ValueText() const { return TextUtility::Format("{0}", CurValue()); }

void RemakeAttrItemA::Describe(Fields& fields) {
    RemakeAttrItem::Describe(fields);
    fields("Marker", _suggestMarker);
}

void RemakeAttrItemB::OnCreate() {
    // The base connects the reset button and the slider, which would stay dead without this call.
    RemakeAttrItem::OnCreate();
    if (btnAdd) btnAdd->Clicked.Listen(*this, [this] { OnClickBtnAdd(); });
    if (btnDel) btnDel->Clicked.Listen(*this, [this] { OnClickBtnDel(); });
}

void RemakeAttrItemB::OnFilled(bool canRemake, float) {
    if (imgBarProgressValue) imgBarProgressValue->Tint = canRemake ? EditableBar : ReadOnlyBar;
}

// Depends on the range's maximum, not on the current value, so a row keeps one step throughout: 10
// for a maximum of 100 or more, otherwise 1.
float RemakeAttrItemB::Step() const { return Range().MaxValue >= LargeRangeFrom ? LargeRangeStep : 1; }

// Shows steps rather than the raw value: with a step of 10, 250 reads 25. The slider can stop
// between steps, and 255 is then rounded to 26.
std::string RemakeAttrItemB::ValueText() const { return std::to_string(std::lround(CurValue() / Step())); }

void RemakeAttrItemB::Describe(Fields& fields) {
    RemakeAttrItem::Describe(fields);
    fields("Plus", btnAdd);
    fields("Minus", btnDel);
}

}  // namespace rt::VyRace
