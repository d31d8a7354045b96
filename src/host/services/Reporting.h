#pragma once

// The services that the game only reports to.

#include <functional>
#include <string>

#include "host/EventParams.h"

namespace rt {

/// The publisher's analytics. Events may be sent from any thread.
class PublisherAnalytics {
public:
    virtual ~PublisherAnalytics() = default;

    virtual void OnNewEvent(const std::string& eventId, const std::string& jsonProperties) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void FlushCurrentUserInfo(const std::string& json) = 0;
    virtual std::string GetOnlineParamByKey(const std::string& key) const = 0;
    virtual std::string GetDeviceId() const = 0;
};

/// The platform's general analytics, which the game tells what its ads earn.
class AppAnalytics {
public:
    static constexpr auto AdImpressionEvent = "ad_impression";

    virtual ~AppAnalytics() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const EventParams& parameters) = 0;
};

/// An ad network's own account of the revenue.
class RevenueTracker {
public:
    virtual ~RevenueTracker() = default;

    virtual void SetDebug(bool debug) = 0;
    virtual void Init(const std::string& appId, const std::string& appKey) = 0;
    virtual void Track(const std::string& attributionName, const std::string& attributionUserId, const EventParams& impression) = 0;
};

/// Sends a report when the game goes down, and on request.
class CrashReporter {
public:
    /// Asked at the moment of each report, so that it tells how things stood then.
    using ExtrasSource = std::function<EventParams()>;

    virtual ~CrashReporter() = default;

    virtual void SetDebug(bool debug) = 0;
    virtual void Init(const std::string& appId) = 0;
    /// Makes the last lines of the log part of each report.
    virtual void EnableLogCapture() = 0;
    /// Reports an exception that nothing caught, before the program ends.
    virtual void EnableExceptionHandler() = 0;
    /// What to add to each report.
    virtual void SetExtras(ExtrasSource extras) = 0;
    virtual bool IsInitialized() const = 0;
    /// Reports at once; does nothing before `Init`.
    virtual void Report(const std::string& reason) = 0;
};

}  // namespace rt
