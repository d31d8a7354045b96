#pragma once

#include <functional>
#include <string>

namespace rt {

/// What the ads facade needs of an ad service. By itself it never has an ad.
class AdsPlatformBase {
public:
    using RewardClosed = std::function<void(bool haveReward)>;
    using InsertClosed = std::function<void(bool wasShown)>;

    virtual ~AdsPlatformBase() = default;

    virtual void InitAdId(const std::string& rewardAdId, const std::string& insertAdId, const std::string& bannerAdId,
                          const std::string& splashAdId);

    virtual void InitRewardAd() {}
    virtual bool IsRewardAdReady() const { return false; }
    virtual void PlayRewardAd(RewardClosed callBack, const std::string& sceneId);

    virtual void InitInsertAd() {}
    virtual bool IsInsertAdReady() const { return false; }
    virtual void PlayInsertAd(InsertClosed callBack, const std::string& sceneId);

    virtual void InitBanner() {}
    virtual bool IsBannerReady() const { return false; }
    virtual void ShowBanner() { isAutoShowBanner = true; }
    virtual void HideBanner() { isAutoShowBanner = false; }

    /// Show the banner as soon as it has loaded.
    bool isAutoShowBanner = false;

protected:
    static std::string ColorLog(const std::string& text);
    static void DebugLog(const std::string& message);

    std::string rewardId, insertId, bannerId, spId;

    // The ads on screen.
    RewardClosed videoCall;
    std::string videoSceneId;
    bool haveReward = false;
    InsertClosed insertCall;
    std::string insertSceneId;
};

}  // namespace rt
