/*
 * Remembers the ad ids and, for the ad being played, its close callback and scene id for derived
 * platforms to use; nothing here shows an ad or calls a callback.
 */
#include "sdk/ads/AdsPlatformBase.h"

#include "engine/core/Log.h"

namespace rt {

void AdsPlatformBase::InitAdId(const std::string& rewardAdId, const std::string& insertAdId, const std::string& bannerAdId,
                               const std::string& splashAdId) {
    rewardId = rewardAdId;
    insertId = insertAdId;
    bannerId = bannerAdId;
    spId = splashAdId;
}

void AdsPlatformBase::PlayRewardAd(RewardClosed callBack, const std::string& sceneId) {
    videoCall = std::move(callBack);
    videoSceneId = sceneId;
    // Cleared at every start, so a reward earned in one video cannot count for the next.
    haveReward = false;
}

void AdsPlatformBase::PlayInsertAd(InsertClosed callBack, const std::string& sceneId) {
    insertCall = std::move(callBack);
    insertSceneId = sceneId;
}

std::string AdsPlatformBase::ColorLog(const std::string& text) { return "<color=#DE900Aff>" + text + "</color>"; }

void AdsPlatformBase::DebugLog(const std::string& message) { Log::Info("{}", ColorLog(message)); }

}  // namespace rt
