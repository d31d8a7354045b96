#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rt {

class AdsPlatformBase;

/// The only door to rewarded videos, interstitials and the banner: it decides whether an ad may be shown, sends the
/// funnel events and hands the request to the adapter. Main thread only, except for the reports at the end.
struct AdsController {
    using Action = std::function<void()>;

    static constexpr float DefaultInsertAdInterval = 90;
    /// Game seconds between interstitials on the first levels.
    static inline float insertAdInterval = DefaultInsertAdInterval;

    static void Init();
    static void InitAds(std::shared_ptr<AdsPlatformBase> adsCommon);
    /// Back to the state before Init.
    static void Shutdown();

    /// `callBack` runs only if the video is watched to its reward, and by then its caller may be gone.
    static void PlayRewardAd(Action callBack, const std::string& source);
    /// `finishCallBack` runs exactly once: shortly after the ad has closed, or at once when none is shown.
    static void PlayInsertAd(const std::string& source, bool ignoreTime = false, Action finishCallBack = {});
    /// Shows the banner now, or as soon as it has loaded.
    static void ShowBanner();
    static void HideBanner();

    static bool IsRewardAdReady();
    static bool IsInsertAdReady();
    static bool IsBannerReady();

    static bool CheckCanPlayInsertAd(bool ignoreTime);
    /// The same gate with the base interval, whatever the level.
    static bool CheckCanPlayInsertAd();
    /// Game seconds that must pass between ads at the player's level.
    static float CalRealInsertAdInterval();

    /// True from the hand-over to the adapter until shortly after the close.
    static bool GetIsPlayingRewardAdOrInsertAd();
    static void SetIsPlayingRewardAd(bool playing);
    static void SetIsPlayingInsertAd(bool playing);
    static void SetIsPlayingRewardAdOrInsertAd();

    /// The adapter's reports; any thread may make them. An ad that failed to show closes without a reward, unshown.
    static void OnCloseRewardAd(bool haveReward);
    static void OnCloseInsertAd(bool wasShown);
};

}  // namespace rt
