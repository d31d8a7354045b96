/*
 * Adapts the host's mediation service to the calls that AdsController makes. For each format an
 * Init method sets a listener and then loads; the reports hop to the main thread, where a handler
 * logs them, announces a loaded ad or ends the running one. Ending a video or interstitial passes
 * its result to the callback given to the Play method, which brings control back to AdsController.
 * Impressions take a separate path, straight to AdRevenue on the reporting thread. InitAdId must
 * come before the rest, as it supplies the ids.
 */
#include "sdk/ads/AdsMediationPlatform.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/runtime/MainThread.h"
#include "host/Host.h"
#include "sdk/ads/AdRevenue.h"
#include "shell/events/EventCenter.h"

namespace rt {
namespace {

constexpr BannerSize StandardBanner{320, 50};

Mediation& Service() { return Host::Current().Ads(); }

void WarnOf(std::string_view failure, const AdReport& report) {
    Log::Warning("{}，adunit:{}，error: {}", failure, report.AdUnit, report.Details.ToJson());
}

}  // namespace

void AdsMediationPlatform::InitAdId(const std::string& rewardAdId, const std::string& insertAdId, const std::string& bannerAdId,
                                    const std::string& splashAdId) {
    AdsPlatformBase::InitAdId(rewardAdId, insertAdId, bannerAdId, splashAdId);
    // Holds a weak pointer, so the service does not keep the adapter alive. Nothing is posted
    // here, as AdRevenue::Report accepts any thread. weak_from_this needs a shared_ptr that
    // already owns the adapter, which AdsController::Init provides with make_shared.
    Service().SetImpressionListener([weak = weak_from_this()](const EventParams& info) {
        if (const auto self = weak.lock()) self->OnGlobalAdImpression(info);
    });
    AdRevenue::InitRevenueBridge();
}

// The report is copied for the hop, and the weak pointer is locked only on the main thread, so an
// adapter dropped in between misses the report instead of being called after its end. std::invoke
// calls the member through the shared_ptr.
void AdsMediationPlatform::Listen(AdFormat format, void (AdsMediationPlatform::*handler)(const AdReport&)) {
    Service().SetListener(format, [weak = weak_from_this(), handler](const AdReport& report) {
        MainThread::Post([weak, handler, report] {
            if (const auto self = weak.lock()) std::invoke(handler, self, report);
        });
    });
}

// Runs for each Loaded report, so a second load of the same format announces InitSuccess again.
void AdsMediationPlatform::AnnounceReady(SDKInitSuccessType type, const std::string& message) {
    EventCenter::Broadcast(SDKInitType::InitSuccess, type);
    DebugLog(message);
}

void AdsMediationPlatform::InitRewardAd() {
    // Listening comes first, so that no report of the load is missed; the other formats keep the
    // same order.
    Listen(AdFormat::Rewarded, &AdsMediationPlatform::OnRewardReport);
    Service().Load(AdFormat::Rewarded, rewardId);
}

bool AdsMediationPlatform::IsRewardAdReady() const { return Service().IsReady(rewardId); }

void AdsMediationPlatform::PlayRewardAd(RewardClosed callBack, const std::string& sceneId) {
    // The base takes the callback before Show, so that it is in place when the service reports
    // back.
    AdsPlatformBase::PlayRewardAd(std::move(callBack), sceneId);
    Service().Show(rewardId);
}

// Grant and close are separate reports. RewardGranted only raises the flag, and the callback waits
// for the end of the ad and carries the flag as it stands then, so a grant has to arrive before
// the close to count.
void AdsMediationPlatform::OnRewardReport(const AdReport& report) {
    switch (report.Notice) {
        case AdNotice::Loaded: return AnnounceReady(SDKInitSuccessType::RewardInitSuccess, "视频广告加载成功:" + report.AdUnit);
        case AdNotice::LoadFailed: return WarnOf("视频广告加载失败", report);
        case AdNotice::Impression: return DebugLog("视频广告开始展示");
        case AdNotice::ShowFailed: WarnOf("视频广告播放失败", report); return EndRewardAd();
        case AdNotice::Clicked: return DebugLog("视频广告被点击");
        case AdNotice::RewardGranted: haveReward = true; return DebugLog("视频广告播放完成获取奖励");
        case AdNotice::Closed:
            if (!haveReward) DebugLog("视频广告手动关闭");
            return EndRewardAd();
    }
}

void AdsMediationPlatform::EndRewardAd() {
    // videoCall is emptied before it is called, so ShowFailed followed by Closed runs the callback
    // once.
    if (const auto call = std::exchange(videoCall, {})) call(haveReward);
    videoSceneId.clear();
}

void AdsMediationPlatform::InitInsertAd() {
    Log::Info("初始化插屏");
    Listen(AdFormat::Interstitial, &AdsMediationPlatform::OnInsertReport);
    Service().Load(AdFormat::Interstitial, insertId);
}

bool AdsMediationPlatform::IsInsertAdReady() const { return Service().IsReady(insertId); }

void AdsMediationPlatform::PlayInsertAd(InsertClosed callBack, const std::string& sceneId) {
    AdsPlatformBase::PlayInsertAd(std::move(callBack), sceneId);
    Service().Show(insertId);
}

// Closed passes true and ShowFailed false, which decides whether AdsController adds to its count
// of shown interstitials. The switch names RewardGranted only to pass over it.
void AdsMediationPlatform::OnInsertReport(const AdReport& report) {
    switch (report.Notice) {
        case AdNotice::Loaded: return AnnounceReady(SDKInitSuccessType::InsertInitSuccess, "插屏广告加载成功:" + report.AdUnit);
        case AdNotice::LoadFailed: return WarnOf("插屏广告加载失败", report);
        case AdNotice::Impression: return DebugLog("插屏广告开始展示");
        case AdNotice::ShowFailed: WarnOf("插屏广告播放失败", report); return EndInsertAd(false);
        case AdNotice::Clicked: return DebugLog("插屏广告被点击");
        case AdNotice::RewardGranted: return;
        case AdNotice::Closed: EndInsertAd(true); return DebugLog("插屏广告关闭");
    }
}

void AdsMediationPlatform::EndInsertAd(bool wasShown) {
    if (const auto call = std::exchange(insertCall, {})) call(wasShown);
    insertSceneId.clear();
}

void AdsMediationPlatform::InitBanner() {
    Listen(AdFormat::Banner, &AdsMediationPlatform::OnBannerReport);
    Service().Load(AdFormat::Banner, bannerId, StandardBanner);
}

bool AdsMediationPlatform::IsBannerReady() const { return Service().IsReady(bannerId); }

void AdsMediationPlatform::ShowBanner() {
    AdsPlatformBase::ShowBanner();
    Service().Show(bannerId);
}

void AdsMediationPlatform::HideBanner() {
    AdsPlatformBase::HideBanner();
    Service().HideBanner(bannerId);
}

// Banner reports end no request, so only a load has an effect beyond the log.
void AdsMediationPlatform::OnBannerReport(const AdReport& report) {
    switch (report.Notice) {
        case AdNotice::Loaded: return OnBannerLoaded(report);
        case AdNotice::LoadFailed: return WarnOf("Banner加载失败", report);
        case AdNotice::Impression: return DebugLog("Banner展示成功");
        case AdNotice::ShowFailed: return WarnOf("Banner展示失败", report);
        case AdNotice::Clicked: return DebugLog("Banner点击");
        case AdNotice::RewardGranted: return;
        case AdNotice::Closed: return DebugLog("Banner关闭");
    }
}

// Settles a request that came too early: AdsController::ShowBanner sets isAutoShowBanner when the
// banner is not ready yet. Without such a request the loaded banner is hidden explicitly. The
// details, one per line, go only into the log message.
void AdsMediationPlatform::OnBannerLoaded(const AdReport& report) {
    std::string lines;
    for (const auto& [key, value] : report.Details) lines += fmt::format("{} = {}\n", key, ToText(value));
    AnnounceReady(SDKInitSuccessType::BannerInitSuccess,
                  fmt::format("Banner加载成功:{}\nisAutoShowBanner={}\n{}", report.AdUnit, ToText(isAutoShowBanner), lines));
    if (isAutoShowBanner) {
        ShowBanner();
    } else {
        HideBanner();
    }
}

// Compares in a fixed order, so an id shared by two formats takes the earlier name.
std::string AdsMediationPlatform::GetAdType(const std::string& id) const {
    if (id == rewardId) return "RewardVideo";
    if (id == insertId) return "Interstitial";
    if (id == bannerId) return "Banner";
    return id == spId ? "Splash" : "Null";
}

// An impression without an ad unit gives "", one with an unknown id gives "Null", and AdRevenue
// sends either on as the ad type.
std::string AdsMediationPlatform::AdTypeOf(const EventParams& info) const {
    return info.Find(Mediation::AdUnitKey) ? GetAdType(info.Text(Mediation::AdUnitKey)) : "";
}

void AdsMediationPlatform::OnGlobalAdImpression(const EventParams& info) const { AdRevenue::Report(info, AdTypeOf(info)); }

}  // namespace rt
