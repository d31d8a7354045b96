#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "framework/base/FrameworkComponent.h"

namespace rt {

/// The game's vibrations, which the player can turn off, and the system's toasts.
class NativeComponent final : public FrameworkComponent {
public:
    bool IsVibrateTurnOff();
    void VibrateTurnOff() { TurnVirbrate(true); }
    void VibrateTurnOn() { TurnVirbrate(false); }
    void TurnVirbrate(bool off);

    /// The pattern is milliseconds off and on by turns; a `repeat` of -1 plays it once.
    void Vibrate(std::span<const std::int64_t> pattern, int repeat);
    void VibrateNormal();
    void VibratClick();
    /// Vibrates unless the last call's `interval`, in seconds, is still running.
    void VibrateContinue(float interval);

    /// Shows the dictionary's translation of `msg` where it has one. A length of 0 is the short toast.
    void ShowToast(const std::string& msg, int length = 0);

private:
    enum class TurnOffState { None, Off, On };

    void OnStart() override;
    void OnUpdate() override;

    TurnOffState _turnOff = TurnOffState::None;
    float _minVibrateInterval = 0;
    bool _canContinueVibrate = true;
};

}  // namespace rt
