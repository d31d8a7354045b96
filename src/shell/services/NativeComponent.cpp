#include "shell/services/NativeComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/data/SettingComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "host/Host.h"
#include "host/services/Phone.h"
#include "shell/GameLuncherEntry.h"

namespace rt {
namespace {

constexpr auto TurnOffKey = "GuideSetting.VibrateTurnOff";
constexpr std::int64_t NormalMilliseconds = 30;
constexpr std::int64_t ClickMilliseconds = 20;

}  // namespace

void NativeComponent::OnStart() { Log::Info("mlJavaClass={}", "CommonTools"); }

void NativeComponent::OnUpdate() {
    _minVibrateInterval -= Time::Delta();
    if (_minVibrateInterval <= 0) _canContinueVibrate = true;
}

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

void NativeComponent::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (!IsVibrateTurnOff()) Host::Current().Device().Vibrate(pattern, repeat);
}

void NativeComponent::VibrateNormal() { Vibrate({0, NormalMilliseconds}, Phone::NoRepeat); }
void NativeComponent::VibratClick() { Vibrate({0, ClickMilliseconds}, Phone::NoRepeat); }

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
