/*
 * Answers NativeController's device calls from the facts of the host's phone, and passes
 * vibration, ad state and the review request on as actions. The base class judges a tablet by the
 * screen's shape, which the Android class replaces with the phone's own fact. No facts are kept
 * here.
 */
#include "sdk/native/NativePlatform.h"

#include <array>

#include "engine/core/runtime/Screen.h"
#include "host/Host.h"
#include "host/services/Phone.h"
#include "sdk/native/AppReview.h"

namespace rt {
namespace {

Phone& Device() { return Host::Current().Device(); }

}  // namespace

std::string NativePlatformBase::DeviceId() const { return Device().Facts().Id; }
std::string NativePlatformBase::DeviceModel() const { return Device().Facts().Model; }

bool NativePlatformBase::IsTablet() const {
    constexpr float SquattestPhone = 1.77f;  // height over width
    // A screen less than 1.77 times as high as wide counts as a tablet: 1200 by 1920 does (1920 <
    // 2124), 1080 by 2400 does not (2400 > 1911.6). This assumes an upright screen.
    return static_cast<float>(Screen::Height()) < SquattestPhone * static_cast<float>(Screen::Width());
}

void AndroidNativePlatform::PlayVibrate(VibrateType type) {
    constexpr std::array Milliseconds{30, 100, 500};
    const auto index = static_cast<size_t>(type);
    // The pattern is a wait, then a buzz: Medium gives {0, 100}. The table follows the order of
    // VibrateType, and a type past its end gets 0 ms.
    const std::array<std::int64_t, 2> pattern{0, index < Milliseconds.size() ? Milliseconds[index] : 0};
    Device().Vibrate(pattern, Phone::NoRepeat);
}

void AndroidNativePlatform::SetIsPlayingRewardAdOrInsertAd(bool isPlaying) { Device().SetAdPlaying(isPlaying); }
// Must not call AppReview::OpenReview, which comes back here through NativeController without end.
void AndroidNativePlatform::OpenReview() { AppReview::OpenAndroidReview(); }
std::string AndroidNativePlatform::DeviceManu() const { return Device().Facts().Maker; }
std::string AndroidNativePlatform::DeviceBoard() const { return Device().Facts().Board; }
std::string AndroidNativePlatform::DeviceBrand() const { return Device().Facts().Brand; }
std::string AndroidNativePlatform::DeviceSystemVersion() const { return Device().Facts().SystemVersion; }
bool AndroidNativePlatform::IsTablet() const { return Device().Facts().IsTablet; }
std::string AndroidNativePlatform::Network() const { return Device().Facts().Network; }
std::string AndroidNativePlatform::Country() const { return Device().Facts().Country; }
std::string AndroidNativePlatform::Provider() const { return Device().Facts().Provider; }
std::string AndroidNativePlatform::GetDeviceLanguage() const { return Device().Facts().Language; }
bool AndroidNativePlatform::CanInitAds() const { return Device().CanInitAds(); }

}  // namespace rt
