#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "race/builder/config/BlockSo.h"

namespace rt {
class Image;
class RectTransform;
class Slider;
class Text;
class VyButton;
}  // namespace rt

namespace rt::VyRace {

/// A row of a tuning panel: one value with its slider and a button that resets it.
class RemakeAttrItem : public Component {
public:
    /// `update` hears of every change that the player makes; without it the row is read-only.
    void InitAttrValue(float current, float suggested, ValueModifyRange range, std::string name, std::function<void(float)> update);
    void Hide() { GetNode().SetActive(false); }

    float CurValue() const { return curValue; }
    ValueModifyRange Range() const { return _range; }
    /// Since it was filled.
    bool IsAttrChanged() const { return isAttrChanged; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    /// Shows what belongs to the kind of row, after it has been filled.
    virtual void OnFilled(bool canRemake, float suggested) = 0;
    virtual std::string ValueText() const = 0;

    /// A change by the player; nothing happens when the value stays the same.
    void SetCurAttrValue(float value, bool updateBar);
    /// From 0 to 1; 0 for a range with equal ends.
    float RatioOf(float value) const;

    Handle<Image> imgBarProgressValue;

private:
    void OnClickBtnReset() { SetCurAttrValue(suggestValue, true); }
    void OnValueChangedByBar(float rate);
    void Show(float value, bool updateBar);

    Handle<Slider> scrollbarProgress;
    Handle<VyButton> btnReset;
    Handle<Text> txtName;
    Handle<Text> txtValue;

    float curValue = 0;
    float suggestValue = 0;
    ValueModifyRange _range;
    std::function<void(float)> onUpdateAttrValueAction;
    bool isAttrChanged = false;
};

/// Marks the suggested value on its bar, and shows the value as it is.
class RemakeAttrItemA : public RemakeAttrItem {
public:
    void Describe(Fields& fields) override;

private:
    void OnFilled(bool canRemake, float suggested) override;
    std::string ValueText() const override;

    Handle<RectTransform> _suggestMarker;
};

/// Has plus and minus, and shows whole numbers: tens, where the range reaches a hundred.
class RemakeAttrItemB : public RemakeAttrItem {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFilled(bool canRemake, float suggested) override;
    std::string ValueText() const override;
    void OnClickBtnAdd() { SetCurAttrValue(CurValue() + Step(), true); }
    void OnClickBtnDel() { SetCurAttrValue(CurValue() - Step(), true); }
    float Step() const;

    Handle<VyButton> btnAdd;
    Handle<VyButton> btnDel;
};

}  // namespace rt::VyRace
