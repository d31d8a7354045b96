/*
 * Gives default answers to questions about the device as virtual methods, and declares a final
 * subclass for Android that overrides most of them. A method the subclass leaves out falls through
 * to the base, so DeviceId, DeviceModel and GetAuthorizationState answer the same on both. Callers
 * can hold a base reference and need not know which of the two is behind it.
 */
#pragma once

#include "sdk/native/NativeController.h"

namespace rt {

/// The answers of a platform that has no native side to ask.
class NativePlatformBase {
public:
    // Lets an AndroidNativePlatform be deleted through a pointer to the base.
    virtual ~NativePlatformBase() = default;

    virtual void PlayVibrate(VibrateType) {}
    virtual bool GetAuthorizationState() const { return true; }
    virtual void SetIsPlayingRewardAdOrInsertAd(bool) {}
    virtual void OpenReview() {}
    virtual std::string DeviceId() const;
    virtual std::string DeviceManu() const { return ""; }
    virtual std::string DeviceBoard() const { return ""; }
    virtual std::string DeviceBrand() const { return ""; }
    virtual std::string DeviceModel() const;
    virtual std::string DeviceSystemVersion() const { return ""; }
    virtual bool IsTablet() const;
    virtual std::string Network() const { return ""; }
    virtual std::string Country() const { return "China"; }
    virtual std::string Provider() const { return ""; }
    virtual std::string GetDeviceLanguage() const { return "en"; }
    // With no override to say otherwise, ads may start at once.
    virtual bool CanInitAds() const { return true; }
};

/// Asks the host's phone.
class AndroidNativePlatform final : public NativePlatformBase {
public:
    void PlayVibrate(VibrateType type) override;
    void SetIsPlayingRewardAdOrInsertAd(bool isPlaying) override;
    void OpenReview() override;
    std::string DeviceManu() const override;
    std::string DeviceBoard() const override;
    std::string DeviceBrand() const override;
    std::string DeviceSystemVersion() const override;
    bool IsTablet() const override;
    std::string Network() const override;
    std::string Country() const override;
    std::string Provider() const override;
    std::string GetDeviceLanguage() const override;
    bool CanInitAds() const override;
};

}  // namespace rt
