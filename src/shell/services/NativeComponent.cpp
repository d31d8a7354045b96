/*
 * Plays vibrations on the host's device unless the player's stored choice forbids it, and shows
 * toasts there. Every vibration passes through `Vibrate`, where that choice is checked. Repeated
 * vibrations are also spaced by a countdown that runs in `OnUpdate`.
 */
#include "shell/services/NativeComponent.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/runtime/Time.h"
#include "framework/data/SettingComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "host/Host.h"
#include "host/services/Phone.h"
#include "shell/GameLuncherEntry.h"

namespace rt {
namespace {

constexpr auto TurnOffKey = "GuideSetting.VibrateTurnOff";
// No wait, then 30 ms of vibration; the click below gets 20 ms.
constexpr std::array<std::int64_t, 2> normalVibratePat{0, 30};
constexpr std::array<std::int64_t, 2> normalVibrateBtn{0, 20};

}  // namespace

void NativeComponent::OnStart() { Log::Info("mlJavaClass={}", "CommonTools"); }

void NativeComponent::OnUpdate() {
    _minVibrateInterval -= Time::Delta();
    if (_minVibrateInterval <= 0) _canContinueVibrate = true;
}

// Reads the setting once and keeps the answer. While there is no setting store the state stays
// `None`, so vibration counts as on and the next call tries again.
bool NativeComponent::IsVibrateTurnOff() {
    if (_turnOff == TurnOffState::None && GameLuncherEntry::Setting)
        _turnOff = GameLuncherEntry::Setting->GetBool(TurnOffKey, false) ? TurnOffState::Off : TurnOffState::On;
    return _turnOff == TurnOffState::Off;
}

void NativeComponent::TurnVirbrate(bool off) {
    _turnOff = off ? TurnOffState::Off : TurnOffState::On;
    if (!GameLuncherEntry::Setting) return;
    GameLuncherEntry::Setting->SetBool(TurnOffKey, off);
    GameLuncherEntry::Setting->Save();
}

void NativeComponent::Vibrate(std::span<const std::int64_t> pattern, int repeat) {
    if (!IsVibrateTurnOff()) Host::Current().Device().Vibrate(pattern, repeat);
}

void NativeComponent::VibrateNormal() { Vibrate(normalVibratePat, Phone::NoRepeat); }
void NativeComponent::VibratClick() { Vibrate(normalVibrateBtn, Phone::NoRepeat); }

void NativeComponent::VibrateContinue(float interval) {
    if (!_canContinueVibrate) return;
    _canContinueVibrate = false;
    _minVibrateInterval = interval;
    VibrateNormal();
}

void NativeComponent::ShowToast(const std::string& msg, int length) {
    const auto& dictionary = GameLuncherEntry::Localization;
    Host::Current().Device().ShowToast(dictionary && dictionary->HasRawString(msg) ? dictionary->GetString(msg) : msg, length);
}

}  // namespace rt
