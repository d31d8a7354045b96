/*
 * Declares the ad platform that serves rewarded, interstitial and banner ads from the mediation
 * service, using the ids, callbacks and flags held in its base class. Reports come in by format
 * through private handlers, which share one signature so that Listen can take a pointer to
 * whichever is wanted. Instances have to be owned by a shared_ptr, since shared_from_this throws
 * std::bad_weak_ptr on an object that is not.
 */
#pragma once

#include <memory>

#include "host/services/Mediation.h"
#include "sdk/SdkEvents.h"
#include "sdk/ads/AdsPlatformBase.h"

namespace rt {

/// Adapts the mediation service. Its notices arrive on its own thread, and are handled on the main one in their order.
class AdsMediationPlatform final : public AdsPlatformBase, public std::enable_shared_from_this<AdsMediationPlatform> {
public:
    void InitAdId(const std::string& rewardAdId, const std::string& insertAdId, const std::string& bannerAdId,
                  const std::string& splashAdId) override;

    void InitRewardAd() override;
    bool IsRewardAdReady() const override;
    void PlayRewardAd(RewardClosed callBack, const std::string& sceneId) override;

    void InitInsertAd() override;
    bool IsInsertAdReady() const override;
    void PlayInsertAd(InsertClosed callBack, const std::string& sceneId) override;

    void InitBanner() override;
    bool IsBannerReady() const override;
    void ShowBanner() override;
    void HideBanner() override;

    std::string GetAdType(const std::string& id) const;

    /// Called on the service's thread.
    void OnGlobalAdImpression(const EventParams& info) const;

private:
    void Listen(AdFormat format, void (AdsMediationPlatform::*handler)(const AdReport&));
    void OnRewardReport(const AdReport& report);
    void OnInsertReport(const AdReport& report);
    void OnBannerReport(const AdReport& report);
    void OnBannerLoaded(const AdReport& report);
    static void AnnounceReady(SDKInitSuccessType type, const std::string& message);
    // Needs no result passed in, unlike EndInsertAd: the base class already keeps haveReward for
    // the video.
    void EndRewardAd();
    void EndInsertAd(bool wasShown);

    std::string AdTypeOf(const EventParams& info) const;
};

}  // namespace rt
