#pragma once

#include <string>

namespace rt {

enum class VibrateType { Short, Medium, Long };

/// What the game asks of the device itself.
struct NativeController {
    static bool CanInitAds();
    /// Unless the preference "VibratorEnable" says otherwise.
    static void PlayVibrate(VibrateType type);
    static bool GetAuthorizationState();
    static void SetIsPlayingRewardAdOrInsertAd(bool isPlaying);
    /// Asks the store to ask the player for a rating.
    static void OpenReview();

    static std::string GetDeviceId();
    static std::string GetDeviceManu();
    static std::string GetDeviceBrand();
    static std::string GetDeviceBoard();
    static std::string GetDeviceModel();
    static std::string GetDeviceSystemVersion();
    static std::string GetCountry();
    static std::string GetProvider();
    static std::string GetNetwork();
    static std::string GetLanguage();
    static bool GetIsTablet();
};

}  // namespace rt
