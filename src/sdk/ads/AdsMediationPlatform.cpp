#include "sdk/ads/AdsMediationPlatform.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "host/Host.h"
#include "host/services/Attribution.h"
#include "host/services/Reporting.h"
#include "sdk/PrefsStore.h"
#include "sdk/SdkEvents.h"
#include "sdk/analytics/AnalyticsController.h"
#include "shell/events/EventCenter.h"

namespace rt {
namespace {

constexpr BannerSize StandardBanner{320, 50};
constexpr float ImpressionsPerPrice = 1000;  ///< a price is dollars for this many impressions
constexpr float ImplausiblePrice = 200;
constexpr float SmallestReportedTotal = 0.01f;  ///< dollars
constexpr auto RevenueTotalKey = "ads_revenue";

Mediation& Service() { return Host::Current().Ads(); }

void AnnounceReady(SDKInitSuccessType type) { EventCenter::Broadcast(SDKInitType::InitSuccess, type); }

void WarnOf(std::string_view failure, const AdReport& report) {
    Log::Warning("{}，adunit:{}，error: {}", failure, report.AdUnit, report.Details.ToJson());
}

}  // namespace

void AdsMediationPlatform::InitAdId(const std::string& rewardAdId, const std::string& insertAdId, const std::string& bannerAdId,
                                    const std::string& splashAdId) {
    AdsPlatformBase::InitAdId(rewardAdId, insertAdId, bannerAdId, splashAdId);
    Service().SetImpressionListener([weak = weak_from_this()](const EventParams& info) {
        if (const auto self = weak.lock()) self->OnGlobalAdImpression(info);
    });
    InitRevenueBridge();
}

void AdsMediationPlatform::Listen(AdFormat format, void (AdsMediationPlatform::*handler)(const AdReport&)) {
    Service().SetListener(format, [weak = weak_from_this(), handler](const AdReport& report) {
        MainThread::Post([weak, handler, report] {
            if (const auto self = weak.lock()) std::invoke(handler, self, report);
        });
    });
}

void AdsMediationPlatform::InitRewardAd() {
    Listen(AdFormat::Rewarded, &AdsMediationPlatform::OnRewardReport);
    Service().Load(AdFormat::Rewarded, rewardId);
}

bool AdsMediationPlatform::IsRewardAdReady() const { return Service().IsReady(rewardId); }

void AdsMediationPlatform::PlayRewardAd(RewardClosed callBack, const std::string& sceneId) {
    AdsPlatformBase::PlayRewardAd(std::move(callBack), sceneId);
    Service().Show(rewardId);
}

void AdsMediationPlatform::OnRewardReport(const AdReport& report) {
    switch (report.Notice) {
        case AdNotice::Loaded: AnnounceReady(SDKInitSuccessType::RewardInitSuccess); return DebugLog("视频广告加载成功:" + report.AdUnit);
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

void AdsMediationPlatform::OnInsertReport(const AdReport& report) {
    switch (report.Notice) {
        case AdNotice::Loaded: AnnounceReady(SDKInitSuccessType::InsertInitSuccess); return DebugLog("插屏广告加载成功:" + report.AdUnit);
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

void AdsMediationPlatform::OnBannerReport(const AdReport& report) {
    switch (report.Notice) {
        case AdNotice::Loaded: {
            AnnounceReady(SDKInitSuccessType::BannerInitSuccess);
            std::string lines;
            for (const auto& [key, value] : report.Details) lines += fmt::format("{} = {}\n", key, ToText(value));
            DebugLog(fmt::format("Banner加载成功:{}\nisAutoShowBanner={}\n{}", report.AdUnit, ToText(isAutoShowBanner), lines));
            return isAutoShowBanner ? ShowBanner() : HideBanner();
        }
        case AdNotice::LoadFailed: return WarnOf("Banner加载失败", report);
        case AdNotice::Impression: return DebugLog("Banner展示成功");
        case AdNotice::ShowFailed: return WarnOf("Banner展示失败", report);
        case AdNotice::Clicked: return DebugLog("Banner点击");
        case AdNotice::RewardGranted: return;
        case AdNotice::Closed: return DebugLog("Banner关闭");
    }
}

std::string AdsMediationPlatform::GetAdType(const std::string& id) const {
    if (id == rewardId) return "RewardVideo";
    if (id == insertId) return "Interstitial";
    if (id == bannerId) return "Banner";
    return id == spId ? "Splash" : "Null";
}

std::string AdsMediationPlatform::AdTypeOf(const EventParams& info) const {
    return info.Find(Mediation::AdUnitKey) ? GetAdType(info.Text(Mediation::AdUnitKey)) : "";
}

float AdsMediationPlatform::ObjectToFloat(const EventValue* value) {
    const std::string text = value ? ToText(*value) : "";
    const auto parse = [](std::string_view digits, float& number) {
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
        return error == std::errc() && end == digits.end() && std::isfinite(number);
    };
    float number = 0;
    return parse(text, number) || parse(text.substr(0, text.find_first_not_of("0123456789")), number) ? number : 0;
}

void AdsMediationPlatform::OnGlobalAdImpression(const EventParams& info) {
    const float price = ObjectToFloat(info.Find(Mediation::PriceKey));
    Log::Info("Ad impression, price {}.", price);
    if (price >= ImplausiblePrice) return;
    AnalyticsController::Event("ads_revenue", {{"revenue", price / ImpressionsPerPrice}, {"adzcode", AdTypeOf(info)}});
    MainThread::Post([weak = weak_from_this(), price, info] {
        const auto self = weak.lock();
        if (!self) return;
        Log::Info("Reporting the impression's revenue.");
        SendRevenueBridgeEvent(info);
        self->SendAppAnalyticsRevenue(price, info);
    });
}

void AdsMediationPlatform::InitRevenueBridge() {
    Log::Info("InitRevenueBridge");
    Host& host = Host::Current();
    host.Revenue().SetDebug(true);
    host.Revenue().Init(host.Settings.RevenueAppId, host.Settings.RevenueAppKey);
    host.Revenue().SetDebug(false);
}

void AdsMediationPlatform::SendRevenueBridgeEvent(const EventParams& info) {
    Log::Info("ecpm: {}", info.Text(Mediation::PriceKey));
    Host& host = Host::Current();
    host.Revenue().Track(host.Installs().Name(), host.Installs().UserId(), info);
}

void AdsMediationPlatform::SendAppAnalyticsRevenue(float price, const EventParams& info) const {
    const float value = price / ImpressionsPerPrice;
    const std::string source = info.Text(Mediation::SourceKey);
    const bool* bidding = std::get_if<bool>(info.Find(Mediation::BiddingKey));
    const std::string unitName = !bidding ? "" : *bidding ? "Bidding" : source;
    const EventParams impression{{"ad_platform", Service().Name()}, {"ad_source", source}, {"ad_format", AdTypeOf(info)},
                                 {"ad_unit_name", unitName},        {"currency", "USD"},   {"value", value}};
    AppAnalytics& analytics = Host::Current().Analytics();
    analytics.LogEvent(AppAnalytics::AdImpressionEvent, impression);
    analytics.LogEvent("Ad_Impression_Revenue", impression);

    float total = PrefsStore::Instance().GetFloat(RevenueTotalKey, 0) + value;
    if (total >= SmallestReportedTotal)
        analytics.LogEvent("Total_Ads_Revenue_001", {{"currency", "USD"}, {"value", std::exchange(total, 0.f)}});
    PrefsStore::Instance().SetFloat(RevenueTotalKey, total);
    Log::Info("Ad revenue: {}", value);
    Log::Info("Ad revenue not yet reported: {}", total);
}

}  // namespace rt
