/*
 * Gates ad requests, tracks the ad in play and runs the caller's callback when it ends. A request
 * is checked against the single state below, leaves its callback there and goes to the adapter,
 * whose close report is posted to the main thread to finish it. Both kinds of full-screen ad share
 * the time of the last ad, so a rewarded video also delays the next interstitial. Until Init has
 * run there is no adapter: interstitials are refused, and a rewarded request that the native side
 * allows is granted without a video.
 */
#include "sdk/ads/AdsController.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/runtime/MainThread.h"
#include "engine/core/runtime/Time.h"
#include "engine/core/values/Tally.h"
#include "sdk/GameConfig.h"
#include "sdk/SDKID.h"
#include "sdk/ads/AdsMediationPlatform.h"
#include "sdk/analytics/AnalyticsController.h"
#include "sdk/data/SDKLocalData.h"
#include "sdk/native/NativeController.h"
#include "sdk/time/Timer.h"
#include "shell/GameLuncherEntry.h"
#include "shell/services/NativeComponent.h"

namespace rt {
namespace {

// All in game seconds.
constexpr float RewardRequestGuard = 2;
constexpr float CloseDelay = 0.5f;  ///< the focus comes back around the close, and must still find the ad playing
constexpr float ShortestInsertAdInterval = 30;
constexpr float IntervalCutPerLevel = 4;
constexpr int LastLevelOfFullInterval = 4;

struct State {
    std::shared_ptr<AdsPlatformBase> adsInstance;
    bool skipAd = true;
    bool isPlayingInsertAd = false;
    bool isPlayingRewardAd = false;
    std::optional<double> lastRequestRewardAdTime;
    double lastAdOverTime = 0;
    bool isInit = false;
    AdsController::Action rewardAdCallback;
    std::string rewardAdSource;
    AdsController::Action InsertAdFinishCallBack;
} state;

// False before Init as well as in a build without ads, because skipAd starts out true.
bool HasAds() { return !state.skipAd && GameConfig::HaveAd(); }
bool MayShowAds() { return NativeController::CanInitAds() && HasAds(); }
bool HasWaited(float interval) { return Time::Now() - state.lastAdOverTime >= interval; }

void ShowLoadingToast() {
    if (GameLuncherEntry::Native) GameLuncherEntry::Native->ShowToast("Ad is Loading...", 0);
}

void FinishRewardAd(bool haveReward, const AdsController::Action& reward, const std::string& source) {
    // Lifts the request guard, so only a request that found no ad makes the next tap wait.
    state.lastRequestRewardAdTime.reset();
    state.lastAdOverTime = Time::Now();
    Timer::SetTimeout(CloseDelay, [] { AdsController::SetIsPlayingRewardAd(false); });
    if (haveReward) {
        AnalyticsController::UploadRewardAdEvent(RewardAdEventType::Rewarded, source);
        // After a real video the playing flag is still up here. A reward that asks for another
        // video is therefore turned away by PlayRewardAd, and `source`, then a reference into
        // state, is not overwritten before the Closed event below.
        if (reward) reward();
        SDKLocalData::SetRewardAdShowedCount(Tally(SDKLocalData::RewardAdShowedCount(), 1));
    }
    AnalyticsController::UploadRewardAdEvent(RewardAdEventType::Closed, source);
}

/// Walks the interstitial funnel; true when an ad can be handed over.
bool SelectInsertAd(const std::string& source, bool ignoreTime) {
    // The events mark how far a request got: Checked for each one that the native side allows, Due
    // once no interstitial is playing and the interval has passed, NoAd when none is loaded. True
    // also guarantees an adapter, which PlayInsertAd then uses without a check.
    if (!NativeController::CanInitAds()) return false;
    AnalyticsController::UploadInsertAdEvent(InsertAdEventType::Checked, source);
    if (state.isPlayingInsertAd || !AdsController::CheckCanPlayInsertAd(ignoreTime)) return false;
    AnalyticsController::UploadInsertAdEvent(InsertAdEventType::Due, source);
    if (AdsController::IsInsertAdReady()) return true;
    AnalyticsController::UploadInsertAdEvent(InsertAdEventType::NoAd, source);
    return false;
}

}  // namespace

void AdsController::Init() {
    Log::Error(" Ads Init");
    if (state.isInit) return;
    state.skipAd = false;
    if (!GameConfig::HaveAd()) return Log::Error("GameConfig set no ad");
    InitAds(std::make_shared<AdsMediationPlatform>());
    state.isInit = true;
    // Counts the start as an ad, so the first interstitial waits a full interval unless its caller
    // ignores the time.
    state.lastAdOverTime = Time::Now();
}

// Empty ids are logged but do not stop the start. The first adapter is kept, and a later one is
// dropped.
void AdsController::InitAds(std::shared_ptr<AdsPlatformBase> adsCommon) {
    const ServiceIds& ids = SDKID::Current();
    if (ids.MediationRewardVideoId.empty() || ids.MediationInsertId.empty() || ids.MediationBannerId.empty())
        Log::Error("请在菜单栏【SDK】中检查各广告的ID");
    if (state.adsInstance || !adsCommon) return;
    state.adsInstance = std::move(adsCommon);
    // The ids go first, since the three calls below load by them.
    state.adsInstance->InitAdId(ids.MediationRewardVideoId, ids.MediationInsertId, ids.MediationBannerId, ids.MediationSplashId);
    state.adsInstance->InitRewardAd();
    state.adsInstance->InitInsertAd();
    state.adsInstance->InitBanner();
}

void AdsController::Shutdown() {
    // Lets go of the adapter too. Its listeners hold weak pointers, so reports that arrive once it
    // is gone find nothing to call.
    state = {};
    insertAdInterval = DefaultInsertAdInterval;
}

// When the native side forbids ads or a video is still playing, the tap is dropped without a
// toast. A tap within two seconds of one that found no ad gets only the toast, without another
// ButtonClicked event.
void AdsController::PlayRewardAd(Action callBack, const std::string& source) {
    if (!NativeController::CanInitAds() || state.isPlayingRewardAd) return;
    if (state.lastRequestRewardAdTime && Time::Now() - *state.lastRequestRewardAdTime < RewardRequestGuard) return ShowLoadingToast();

    AnalyticsController::UploadRewardAdEvent(RewardAdEventType::ButtonClicked, source);
    // With no ads to show, the player gets the reward without a video. It is posted, so callBack
    // does not run inside this call, just as it does not after a video.
    if (!HasAds()) return MainThread::Post([callBack, source] { FinishRewardAd(true, callBack, source); });

    // Noted before the check, so that a request that finds no ad starts the guard.
    state.lastRequestRewardAdTime = Time::Now();
    if (!IsRewardAdReady()) {
        AnalyticsController::UploadRewardAdEvent(RewardAdEventType::NoAd, source);
        return ShowLoadingToast();
    }
    state.rewardAdCallback = std::move(callBack);
    state.rewardAdSource = source;
    SetIsPlayingRewardAd(true);
    AnalyticsController::UploadRewardAdEvent(RewardAdEventType::Played, source);
    state.adsInstance->PlayRewardAd(OnCloseRewardAd, source);
}

void AdsController::OnCloseRewardAd(bool haveReward) {
    // Emptying the slot lets the stored callback run once at most and frees what it holds.
    MainThread::Post([haveReward] { FinishRewardAd(haveReward, std::exchange(state.rewardAdCallback, {}), state.rewardAdSource); });
}

void AdsController::PlayInsertAd(const std::string& source, bool ignoreTime, Action finishCallBack) {
    if (!SelectInsertAd(source, ignoreTime)) {
        // Runs inside this call, unlike after an ad, where it comes from a timer.
        if (finishCallBack) finishCallBack();
        return;
    }
    state.InsertAdFinishCallBack = std::move(finishCallBack);
    SetIsPlayingInsertAd(true);
    AnalyticsController::UploadInsertAdEvent(InsertAdEventType::Played, source);
    state.adsInstance->PlayInsertAd(OnCloseInsertAd, source);
}

void AdsController::OnCloseInsertAd(bool wasShown) {
    MainThread::Post([wasShown] {
        // The callback leaves the state now but runs after the delay, once the flag is down, so
        // PlayInsertAd does not refuse a further request from it as still playing.
        Timer::SetTimeout(CloseDelay, [finish = std::exchange(state.InsertAdFinishCallBack, {})] {
            SetIsPlayingInsertAd(false);
            if (finish) finish();
        });
        // Set even when the ad failed to show, so a failure restarts the interval as well; only
        // the count depends on wasShown.
        state.lastAdOverTime = Time::Now();
        if (wasShown) SDKLocalData::SetIntsertAdShowedCount(Tally(SDKLocalData::IntsertAdShowedCount(), 1));
    });
}

void AdsController::ShowBanner() {
    if (!MayShowAds() || !state.adsInstance) return;
    if (state.adsInstance->IsBannerReady())
        state.adsInstance->ShowBanner();
    else
        state.adsInstance->isAutoShowBanner = true;
}

void AdsController::HideBanner() {
    if (MayShowAds() && state.adsInstance) state.adsInstance->HideBanner();
}

bool AdsController::IsRewardAdReady() { return state.adsInstance && state.adsInstance->IsRewardAdReady(); }
bool AdsController::IsInsertAdReady() { return state.adsInstance && state.adsInstance->IsInsertAdReady(); }

bool AdsController::IsBannerReady() { return NativeController::CanInitAds() && state.adsInstance && state.adsInstance->IsBannerReady(); }

bool AdsController::CheckCanPlayInsertAd(bool ignoreTime) { return MayShowAds() && (ignoreTime || HasWaited(CalRealInsertAdInterval())); }

bool AdsController::CheckCanPlayInsertAd() { return MayShowAds() && HasWaited(insertAdInterval); }

// Below the minimum level this is the plain base. From there on it writes the default back to the
// shared insertAdInterval and takes off 4 seconds a level: 90 at level 4, 66 at level 10, and the
// floor of 30 from level 19.
float AdsController::CalRealInsertAdInterval() {
    const int level = GameLuncherEntry::CurGameLevel();
    if (level < GameConfig::InsertAdMinLevel()) return insertAdInterval;
    insertAdInterval = DefaultInsertAdInterval;
    const float cut = IntervalCutPerLevel * static_cast<float>(level - LastLevelOfFullInterval);
    return std::max(ShortestInsertAdInterval, insertAdInterval - cut);
}

bool AdsController::GetIsPlayingRewardAdOrInsertAd() { return state.isPlayingInsertAd || state.isPlayingRewardAd; }

void AdsController::SetIsPlayingRewardAd(bool playing) {
    state.isPlayingRewardAd = playing;
    SetIsPlayingRewardAdOrInsertAd();
}

void AdsController::SetIsPlayingInsertAd(bool playing) {
    state.isPlayingInsertAd = playing;
    SetIsPlayingRewardAdOrInsertAd();
}

// The native side gets one combined flag, so a change of either flag must go through the two
// setters above to reach it.
void AdsController::SetIsPlayingRewardAdOrInsertAd() { NativeController::SetIsPlayingRewardAdOrInsertAd(GetIsPlayingRewardAdOrInsertAd()); }

}  // namespace rt
