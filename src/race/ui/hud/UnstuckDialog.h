#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace rt {
class Image;
class RectTransform;
class Text;
class VyButton;
}  // namespace rt

namespace rt::VyRace {

/// Slides in when the player's car is stuck, and moves the car to the next checkpoint on a tap or after a countdown.
class UnstuckDialog : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Dismiss();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCreate() override;
    void OnUpdate() override;

    /// Ignored while there is no checkpoint ahead of the player's car.
    void StaticCarTrappedDetectionOnStaticCarTrappedEvent(bool isTrapped);
    void Slide(float toX);
    void StartAutoUnstuck();
    void SetNewPos(bool isAuto);
    RectTransform& Frame() const;

    Handle<VyButton> _unstuckBtn;
    Handle<Image> imgUnstuckBg;
    Handle<Text> txtUnstuck;
    float showWidth = 210;  ///< canvas units: it rests at this anchored x, and hides at its opposite

    bool _isOpen = false;
    Subscription _carTrapped;
    Tween _mover;
    Tween unstuckAnimSeq;
};

}  // namespace rt::VyRace
