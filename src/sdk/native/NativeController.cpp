/*
 * Forwards the game's device calls to one shared platform object and caches no answers; the
 * vibration preference is the one condition checked on the way.
 */
#include "sdk/native/NativeController.h"

#include "sdk/data/PrefsStore.h"
#include "sdk/native/NativePlatform.h"

namespace rt {
namespace {

NativePlatformBase& Platform() {
    // Built on the first call and kept until the program ends; another platform class here would
    // change who answers every function below.
    static AndroidNativePlatform platform;
    return platform;
}

}  // namespace

bool NativeController::CanInitAds() { return Platform().CanInitAds(); }

void NativeController::PlayVibrate(VibrateType type) {
    // A missing preference counts as 1, so vibration is on by default. It is read anew at each
    // call, so a value other than 1 silences the very next one.
    if (PrefsStore::Instance().GetInt("VibratorEnable", 1) == 1) Platform().PlayVibrate(type);
}

bool NativeController::GetAuthorizationState() { return Platform().GetAuthorizationState(); }
void NativeController::SetIsPlayingRewardAdOrInsertAd(bool isPlaying) { Platform().SetIsPlayingRewardAdOrInsertAd(isPlaying); }
void NativeController::OpenReview() { Platform().OpenReview(); }

std::string NativeController::GetDeviceId() { return Platform().DeviceId(); }
std::string NativeController::GetDeviceManu() { return Platform().DeviceManu(); }
std::string NativeController::GetDeviceBrand() { return Platform().DeviceBrand(); }
std::string NativeController::GetDeviceBoard() { return Platform().DeviceBoard(); }
std::string NativeController::GetDeviceModel() { return Platform().DeviceModel(); }
std::string NativeController::GetDeviceSystemVersion() { return Platform().DeviceSystemVersion(); }
std::string NativeController::GetCountry() { return Platform().Country(); }
std::string NativeController::GetProvider() { return Platform().Provider(); }
std::string NativeController::GetNetwork() { return Platform().Network(); }
std::string NativeController::GetLanguage() { return Platform().GetDeviceLanguage(); }
bool NativeController::GetIsTablet() { return Platform().IsTablet(); }

}  // namespace rt
