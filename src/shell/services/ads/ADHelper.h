#pragma once

#include <cstdint>
#include <string>

#include "shell/services/ads/VyAd.h"

namespace rt {

/// An ad provider behind a narrower interface than `AdsController`'s. The game's screens go through `AdComponent`
/// and the services instead; nothing creates a provider, and `AdComponent::Helper` stays empty.
class ADHelperBase {
public:
    virtual ~ADHelperBase() = default;

    virtual std::string Alias() const = 0;
    virtual void Init() = 0;
    virtual bool IsRewardVideoReady() = 0;
    virtual void ShowSplash(AdResultCallbacks callbacks, const std::string& scene) = 0;
    /// 0 when the request was taken.
    virtual int ShowRewardVideo(AdResultCallbacks callbacks, const std::string& scene) = 0;
    virtual void ShowBanner(VyAdPlace place, AdResultCallbacks callbacks, const std::string& scene) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial(AdResultCallbacks callbacks, const std::string& scene) = 0;
    virtual void SetIntervalOfInterstitial(float second) = 0;
    virtual void ShowNativeAd(AdResultCallbacks callbacks, VyAdPlace place, const std::string& scene) = 0;
    virtual void RemoveNativeAd() = 0;

    /// Counts the videos asked for by every provider; wraps round rather than overflow.
    static int32_t GetVideoSeralId() { return AddToVideoSerialId(1); }

protected:
    static int32_t AddToVideoSerialId(uint32_t count) { return _videoSerialId = int32_t(uint32_t(_videoSerialId) + count); }

private:
    static inline int32_t _videoSerialId = 0;
};

/// Takes every request and keeps its callbacks, one set for each kind of ad, but shows nothing.
class DefaultADHelper : public ADHelperBase {
public:
    std::string Alias() const override { return "Default"; }
    void Init() override {}
    bool IsRewardVideoReady() override { return true; }
    void ShowSplash(AdResultCallbacks callbacks, const std::string& scene) override;
    int ShowRewardVideo(AdResultCallbacks callbacks, const std::string& scene) override;
    void ShowBanner(VyAdPlace place, AdResultCallbacks callbacks, const std::string& scene) override;
    void HideBanner() override {}
    bool IsInterstitialReady() override { return true; }
    void ShowInterstitial(AdResultCallbacks callbacks, const std::string& scene) override;
    void SetIntervalOfInterstitial(float) override {}
    void ShowNativeAd(AdResultCallbacks callbacks, VyAdPlace place, const std::string& scene) override;
    void RemoveNativeAd() override {}

protected:
    AdResultCallbacks _videoCallbacks, _bannerCallbacks, _interstitialCallbacks, _splashCallbacks, _nativeCallbacks;
    std::string _currentRewardVideoScene, _currentInterstitialScene;
};

/// Grants every video at once, for working without any ad service.
class EditorAdHelper final : public DefaultADHelper {
public:
    std::string Alias() const override { return "Editor"; }
    void Init() override;
    bool IsRewardVideoReady() override { return true; }
    int ShowRewardVideo(AdResultCallbacks callbacks, const std::string& scene) override;
};

/// Hands videos and the banner to the game's ad services.
class VyGameADHelper final : public DefaultADHelper {
public:
    std::string Alias() const override { return "VyGameAD"; }
    /// What `AdComponent` knows of the rewarded video.
    bool IsRewardVideoReady() override;
    void ShowBanner(VyAdPlace place, AdResultCallbacks callbacks, const std::string& scene) override;
    /// The close callback runs, with success, only once the video has earned its reward.
    int ShowRewardVideo(AdResultCallbacks callbacks, const std::string& scene) override;
};

}  // namespace rt
