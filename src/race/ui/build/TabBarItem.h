#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/controls/Control.h"
#include "race/ui/build/AttentionAnims.h"

namespace rt {
class Graphic;
}

namespace rt::VyRace {

/// One tab of a `TabBarGroup`, without a look of its own.
class TabBarItem : public Control {
public:
    /// Raised by every tap, also on the tab that is selected.
    Signal<> TabBarItemSelectChangeEvent;

    void SetSelect(bool select);
    /// Shows or hides the dot that says "look here".
    virtual void ActiveNewTip(bool /*active*/) {}

    void OnPointerClick(const PointerEvent& event) override;

private:
    virtual void PlayEffect(bool /*select*/) {}

    bool _seleceted = false;
};

/// A tab of the palette, which cross-fades its face and its icon between two looks.
class BlockTabBarItem : public TabBarItem {
public:
    void ActiveNewTip(bool active) override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void PlayEffect(bool select) override;

    Handle<Graphic> _bgSelect;
    Handle<Graphic> _bgUnSelect;
    Handle<Graphic> _iconSelect;
    Handle<Graphic> _iconUnSelect;
    Handle<Graphic> _newTip;
    RotateAndScaleAnim _anim;
};

}  // namespace rt::VyRace
