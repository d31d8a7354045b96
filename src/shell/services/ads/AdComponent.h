#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/base/FrameworkComponent.h"
#include "shell/services/ads/ADHelper.h"

namespace rt {

/// Where the screens of both modes ask for ads. `source` names the place that asks, for the funnel events.
/// A callback runs frames later, when its form may be gone: capture handles, not `this`.
class AdComponent final : public FrameworkComponent {
public:
    /// `callBack` runs only if the video is watched to its reward.
    void PlayRewardAd(std::function<void()> callBack, const std::string& source);
    /// `finishCallBack` runs once: after the ad, or at once when there is none. The first races have none.
    void ShowInterstitial(const std::string& source, bool ignoreTime = false, std::function<void()> finishCallBack = {});
    /// Whatever the level and the time since the last ad.
    void ForceShowInterstitial(const std::string& source, std::function<void()> finishCallBack = {});
    void ShowBannerAd();
    void HideBannerAd();

    // Shown by the debug panel. The services report to their own panel instead, so these stay false.
    bool crashReporterState = false;
    bool attributionState = false;
    bool appAnalyticsState = false;
    bool qrtState = false;
    bool adMediationState = false;
    bool rewardAdState = false;
    bool insertAdState = false;
    bool bannerState = false;

    /// An ad provider of the narrower kind; none is ever made, so this is empty.
    const ADHelperBase* Helper() const { return _helper.get(); }

private:
    std::unique_ptr<ADHelperBase> _helper;
};

}  // namespace rt
