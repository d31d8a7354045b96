#pragma once

#include <filesystem>
#include <memory>

#include "host/HostSettings.h"

namespace rt {

class AppAnalytics;
class Attribution;
class CrashReporter;
class Mediation;
class Phone;
class PublisherAnalytics;
class RevenueTracker;
class StoreReview;

/// What surrounds the game: the device and the outside services. Here every one is a local stand-in, and nothing leaves
/// the computer. The program makes one before the start scene and keeps it until the last node is gone.
class Host {
public:
    /// The journal, events.jsonl, starts afresh in the data folder.
    Host(HostSettings settings, const std::filesystem::path& dataFolder);
    ~Host();

    static Host& Current();

    /// Once a frame, also while an ad holds the game still.
    void Update();

    Phone& Device();
    Mediation& Ads();
    Attribution& Installs();
    PublisherAnalytics& Publisher();
    AppAnalytics& Analytics();
    RevenueTracker& Revenue();
    CrashReporter& Crashes();
    StoreReview& Reviews();

    /// The stand-ins follow a change at once.
    HostSettings Settings;

private:
    struct StandIns;
    std::unique_ptr<StandIns> _standIns;
};

}  // namespace rt
