#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"

namespace rt {

enum class ClickType { None, Normal, Wrong };

/// The button of every screen: it gives under the finger, sounds and vibrates, and can repeat while it is held.
class VyButton : public Button {
public:
    void Describe(Fields& fields) override;

    /// Chooses the click's sound.
    void SetClickType(ClickType clickType) { _clickType = clickType; }
    /// Turns every active graphic at or below the button gray, or white.
    void SetGray(bool isActivate);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

protected:
    void OnDisable() override;

private:
    enum class Operation { Press = 1, Release };

    void PlaySound() const;
    static void Vibrate();
    void PlayClickScaleAnim(Operation operationType);
    void EndPress();
    /// The node that gives under the finger, if any does.
    Node* ScaledFace() const;
    Routine StartAutoClick();

    ClickType _clickType = ClickType::Normal;
    bool willPlayClickScaleAnim = true;
    bool useAutoClick = false;

    bool _pressed = false;
    Tween _scaleAnim;
    RoutineHandle _autoClick;
};

}  // namespace rt
