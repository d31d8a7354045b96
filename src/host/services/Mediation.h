#pragma once

#include <functional>
#include <string>

#include "host/EventParams.h"

namespace rt {

enum class AdFormat { Rewarded, Interstitial, Banner };

/// What can happen to an ad.
enum class AdNotice { Loaded, LoadFailed, Impression, ShowFailed, Clicked, RewardGranted, Closed };

struct AdReport {
    AdNotice Notice;
    std::string AdUnit;
    EventParams Details;  ///< the error of a failure, otherwise what is known of the ad
};

/// Where a banner goes: always the top centre. Sizes are in a phone's density-independent pixels.
struct BannerSize {
    int Width = 0;
    int Height = 0;
};

/// The ad service. It is called on the main thread and calls its listeners on a thread of its own.
class Mediation {
public:
    /// Entries of an impression's details.
    static constexpr auto AdUnitKey = "adUnitId", PriceKey = "ecpm", SourceKey = "adSourceName", BiddingKey = "isBiddingNetwork";

    virtual ~Mediation() = default;

    virtual std::string Name() const = 0;
    virtual void SetListener(AdFormat format, std::function<void(const AdReport&)> listener) = 0;
    /// Hears of every ad that is seen, whatever its format.
    virtual void SetImpressionListener(std::function<void(const EventParams&)> listener) = 0;

    /// Asked once a unit: the service loads the next ad by itself after each one.
    virtual void Load(AdFormat format, const std::string& adUnit, BannerSize size = {}) = 0;
    virtual bool IsReady(const std::string& adUnit) const = 0;
    /// A full-screen ad always answers with Closed or with ShowFailed.
    virtual void Show(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
};

}  // namespace rt
