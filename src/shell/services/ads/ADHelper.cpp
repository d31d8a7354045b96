/*
 * Implements three ways to answer an ad request: keep the callbacks and do nothing, grant the
 * reward at once, or pass the request to `AdsController`. The derived providers store callbacks in
 * the base's members, and a new request of the same kind replaces the previous set.
 */
#include "shell/services/ads/ADHelper.h"

#include "engine/core/Log.h"
#include "sdk/ads/AdsController.h"
#include "shell/GameLuncherEntry.h"
#include "shell/services/ads/AdComponent.h"

namespace rt {

void DefaultADHelper::ShowSplash(AdResultCallbacks callbacks, const std::string&) { _splashCallbacks = std::move(callbacks); }

// Counts the request and returns 0, but calls none of the callbacks.
int DefaultADHelper::ShowRewardVideo(AdResultCallbacks callbacks, const std::string& scene) {
    _videoCallbacks = std::move(callbacks);
    _currentRewardVideoScene = scene;
    GetVideoSeralId();
    return 0;
}

void DefaultADHelper::ShowBanner(VyAdPlace, AdResultCallbacks callbacks, const std::string&) { _bannerCallbacks = std::move(callbacks); }

void DefaultADHelper::ShowInterstitial(AdResultCallbacks callbacks, const std::string& scene) {
    _interstitialCallbacks = std::move(callbacks);
    _currentInterstitialScene = scene;
}

void DefaultADHelper::ShowNativeAd(AdResultCallbacks callbacks, VyAdPlace, const std::string&) { _nativeCallbacks = std::move(callbacks); }

void EditorAdHelper::Init() { Log::Info("AD init Editor"); }

int EditorAdHelper::ShowRewardVideo(AdResultCallbacks callbacks, const std::string& scene) {
    _videoCallbacks = std::move(callbacks);
    _currentRewardVideoScene = scene;
    AddToVideoSerialId(2);
    // Runs before this method returns, so the caller must be ready for its callback by then. The
    // result carries the scene and a tag of -1.
    if (_videoCallbacks.OnCloseCallback) _videoCallbacks.OnCloseCallback({VyAdResult::CodeSuccess, "", -1, scene});
    return 0;
}

// Without an ad component no video is ready.
bool VyGameADHelper::IsRewardVideoReady() { return GameLuncherEntry::Ad && GameLuncherEntry::Ad->rewardAdState; }

void VyGameADHelper::ShowBanner(VyAdPlace, AdResultCallbacks callbacks, const std::string&) {
    _bannerCallbacks = std::move(callbacks);
    AdsController::ShowBanner();
}

int VyGameADHelper::ShowRewardVideo(AdResultCallbacks callbacks, const std::string& scene) {
    GetVideoSeralId();
    _videoCallbacks = std::move(callbacks);
    _currentRewardVideoScene = scene;
    // The reward arrives frames later, when this provider may be gone: the callback travels by value.
    AdsController::PlayRewardAd(
        [close = _videoCallbacks.OnCloseCallback] {
            if (close) close({VyAdResult::CodeSuccess, "", 0, ""});
        },
        "");
    return 0;
}

}  // namespace rt
