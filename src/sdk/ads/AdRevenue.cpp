/*
 * Turns the price of an ad impression into dollars and passes it on. Report reads the price, drops
 * implausible ones and sends the publisher's event on the calling thread, then posts the rest to
 * the main thread. There the revenue tracker gets the raw impression and the app analytics gets
 * the dollars. The amounts also add up in the preferences until their total is large enough for an
 * event of its own.
 */
#include "sdk/ads/AdRevenue.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/runtime/MainThread.h"
#include "host/Host.h"
#include "host/services/Attribution.h"
#include "host/services/Mediation.h"
#include "host/services/Reporting.h"
#include "sdk/analytics/AnalyticsController.h"
#include "sdk/data/PrefsStore.h"

namespace rt {
namespace {

constexpr float ImpressionsPerPrice = 1000;  ///< a price is dollars for this many impressions
constexpr float ImplausiblePrice = 200;
constexpr float SmallestReportedTotal = 0.01f;  ///< dollars
constexpr auto RevenueTotalKey = "ads_revenue";

// Takes the text only if all of it is a finite number: "1.5" passes, while "1.5 USD", "" and "nan"
// give nullopt. Letting NaN through would defeat the price limit in Report, as NaN >=
// ImplausiblePrice is false.
std::optional<float> ParsePrice(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Empty when the impression has no bool under BiddingKey, since get_if then gives null.
std::string AdUnitName(const EventParams& impression) {
    const bool* isBidding = std::get_if<bool>(impression.Find(Mediation::BiddingKey));
    if (!isBidding) return "";
    return *isBidding ? "Bidding" : impression.Text(Mediation::SourceKey);
}

void SendRevenueBridgeEvent(const EventParams& impression) {
    Log::Info("ecpm: {}", impression.Text(Mediation::PriceKey));
    Host& host = Host::Current();
    host.Revenue().Track(host.Installs().Name(), host.Installs().UserId(), impression);
}

void SendAppAnalyticsRevenue(float dollars, const EventParams& impression, const std::string& adType) {
    const EventParams parameters{{"ad_platform", Host::Current().Ads().Name()},
                                 {"ad_source", impression.Text(Mediation::SourceKey)},
                                 {"ad_format", adType},
                                 {"ad_unit_name", AdUnitName(impression)},
                                 {"currency", "USD"},
                                 {"value", dollars}};
    AppAnalytics& analytics = Host::Current().Analytics();
    analytics.LogEvent(AppAnalytics::AdImpressionEvent, parameters);
    analytics.LogEvent("Ad_Impression_Revenue", parameters);

    // The total outlives the session. At a price of 4 each impression adds 0.004: first 0.004 and
    // then 0.008 are stored, then 0.012 is sent whole and 0 is stored.
    float total = PrefsStore::Instance().GetFloat(RevenueTotalKey, 0) + dollars;
    if (total >= SmallestReportedTotal) {
        analytics.LogEvent("Total_Ads_Revenue_001", {{"currency", "USD"}, {"value", total}});
        total = 0;
    }
    PrefsStore::Instance().SetFloat(RevenueTotalKey, total);
    Log::Info("Ad revenue: {}", dollars);
    Log::Info("Ad revenue not yet reported: {}", total);
}

}  // namespace

void AdRevenue::InitRevenueBridge() {
    Log::Info("InitRevenueBridge");
    Host& host = Host::Current();
    host.Revenue().SetDebug(true);
    host.Revenue().Init(host.Settings.RevenueAppId, host.Settings.RevenueAppKey);
    host.Revenue().SetDebug(false);
}

void AdRevenue::Report(const EventParams& impression, const std::string& adType) {
    const float price = ObjectToFloat(impression.Find(Mediation::PriceKey));
    Log::Info("Ad impression, price {}.", price);
    if (price >= ImplausiblePrice) return;
    const float dollars = price / ImpressionsPerPrice;
    AnalyticsController::Event("ads_revenue", {{"revenue", dollars}, {"adzcode", adType}});
    // Captures copies, because the caller's references may be gone by the time this runs. On the
    // main thread the read, add and store of the total cannot overlap for two impressions.
    MainThread::Post([dollars, impression, adType] {
        Log::Info("Reporting the impression's revenue.");
        SendRevenueBridgeEvent(impression);
        SendAppAnalyticsRevenue(dollars, impression, adType);
    });
}

float AdRevenue::ObjectToFloat(const EventValue* value) {
    const std::string text = value ? ToText(*value) : "";
    if (const auto whole = ParsePrice(text)) return *whole;
    // Only leading digits count here, so "1.5 USD" gives 1, and "USD 2" gives 0 because its prefix
    // is empty.
    return ParsePrice(text.substr(0, text.find_first_not_of("0123456789"))).value_or(0);
}

}  // namespace rt
