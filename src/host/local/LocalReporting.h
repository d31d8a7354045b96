/*
 * Gives three kinds of analytics and a crash reporter one local form: each call that reports
 * something becomes an entry on a channel fixed by its class. The journal is held by reference and
 * must outlive them all. Only the crash reporter keeps state between calls, since what it was told
 * earlier decides whether a report is written and what it holds.
 */
#pragma once

// Stand-ins that write what they are told to the journal.

#include "host/EventJournal.h"
#include "host/services/Phone.h"
#include "host/services/Reporting.h"

namespace rt {

// Events arrive as finished JSON and go through WriteJson unchanged, while a user property becomes
// an entry whose parameter is named by its key.
class LocalPublisherAnalytics final : public PublisherAnalytics {
public:
    LocalPublisherAnalytics(EventJournal& journal, const Phone& phone) : _journal(journal), _phone(phone) {}

    void OnNewEvent(const std::string& eventId, const std::string& json) override { _journal.WriteJson("publisher", eventId, json); }
    void SetUserProperty(const std::string& key, const std::string& value) override {
        _journal.Write("publisher", "setUserProperty", {{key, value}});
    }
    void FlushCurrentUserInfo(const std::string& json) override { _journal.WriteJson("publisher", "flushCurrentUserInfo", json); }
    std::string GetOnlineParamByKey(const std::string&) const override { return ""; }
    // Asks the phone each time, so the id matches the one in its facts; the phone must outlive
    // this object.
    std::string GetDeviceId() const override { return _phone.Facts().Id; }

private:
    EventJournal& _journal;
    const Phone& _phone;
};

// The name of an event becomes the name of its journal entry, next to entries such as
// setCollectionEnabled on the same channel.
class LocalAppAnalytics final : public AppAnalytics {
public:
    explicit LocalAppAnalytics(EventJournal& journal) : _journal(journal) {}

    void SetCollectionEnabled(bool enabled) override { Record("setCollectionEnabled", {{"enabled", enabled}}); }
    void LogEvent(const std::string& name, const EventParams& parameters) override { Record(name, parameters); }

private:
    void Record(std::string_view name, const EventParams& payload) { _journal.Write("appAnalytics", name, payload); }

    EventJournal& _journal;
};

class LocalRevenueTracker final : public RevenueTracker {
public:
    explicit LocalRevenueTracker(EventJournal& journal) : _journal(journal) {}

    void SetDebug(bool debug) override { Record("setDebug", {{"debug", debug}}); }
    // Neither argument is written to the journal.
    void Init(const std::string&, const std::string&) override { Record("init", {}); }
    void Track(const std::string& attributionName, const std::string& attributionUserId, const EventParams& impression) override {
        // Works on a copy, so the impression of the caller does not gain the two attribution
        // entries.
        Record("track", EventParams(impression).Add("attribution", attributionName).Add("attributionUserId", attributionUserId));
    }

private:
    void Record(std::string_view name, const EventParams& payload) { _journal.Write("revenue", name, payload); }

    EventJournal& _journal;
};

/// Writes each report to the journal, as "report" on the channel "crash".
class LocalCrashReporter final : public CrashReporter {
public:
    /// How many of the log's last lines a report carries.
    static constexpr int LogTailLines = 20;

    explicit LocalCrashReporter(EventJournal& journal) : _journal(journal) {}
    // Takes this reporter out of the terminate handler, which would otherwise call a destroyed
    // object.
    ~LocalCrashReporter() override;

    void SetDebug(bool debug) override { Record("setDebug", {{"debug", debug}}); }
    void Init(const std::string&) override {
        // Opens the way for Report, which does nothing until then. The other calls are journalled
        // even before it.
        _initialized = true;
        Record("init", {});
    }
    void EnableLogCapture() override;
    void EnableExceptionHandler() override;
    void SetExtras(ExtrasSource extras) override;
    bool IsInitialized() const override { return _initialized; }
    void Report(const std::string& reason) override;

private:
    void Record(std::string_view name, const EventParams& payload) { _journal.Write("crash", name, payload); }

    EventJournal& _journal;
    // Called anew for each report, so the extras show the state at that time; it may be empty.
    ExtrasSource _extras;
    bool _initialized = false;
    // Decides whether a report carries the tail of the log.
    bool _capturesLog = false;
};

}  // namespace rt
