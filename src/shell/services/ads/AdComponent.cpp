/*
 * Forwards the screens' ad requests to `AdsController`, holding back ordinary interstitials by
 * game mode and level.
 */
#include "shell/services/ads/AdComponent.h"

#include "sdk/GameConfig.h"
#include "sdk/ads/AdsController.h"
#include "shell/GameLuncherEntry.h"

namespace rt {

void AdComponent::PlayRewardAd(std::function<void()> callBack, const std::string& source) {
    AdsController::PlayRewardAd(std::move(callBack), source);
}

void AdComponent::ShowInterstitial(const std::string& source, bool ignoreTime, std::function<void()> finishCallBack) {
    // Combat skips the level check. With a minimum level of 3, a race at level 2 goes straight to
    // `finishCallBack`, before this method returns, and level 3 asks for an ad.
    if (GameLuncherEntry::CurGameContent() == GameContentTypeEnum::Combat ||
        GameLuncherEntry::CurGameLevel() >= GameConfig::InsertAdMinLevel())
        AdsController::PlayInsertAd(source, ignoreTime, std::move(finishCallBack));
    else if (finishCallBack)
        finishCallBack();
}

void AdComponent::ForceShowInterstitial(const std::string& source, std::function<void()> finishCallBack) {
    AdsController::PlayInsertAd(source, true, std::move(finishCallBack));
}

void AdComponent::ShowBannerAd() { AdsController::ShowBanner(); }
void AdComponent::HideBannerAd() { AdsController::HideBanner(); }

}  // namespace rt
