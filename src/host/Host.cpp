/*
 * Builds the local services around the game, hands them out through their interfaces and drives
 * those that need a call each frame. They share one journal, and some also share the settings and
 * a screen.
 */
#include "host/Host.h"

#include "engine/core/runtime/Time.h"
#include "host/local/LocalAttribution.h"
#include "host/local/LocalMediation.h"
#include "host/local/LocalPhone.h"
#include "host/local/LocalReporting.h"
#include "host/local/LocalStoreReview.h"

namespace rt {
namespace {

Host* current = nullptr;

}  // namespace

// Members are built in the order they are declared, so Settings, Journal and Screen must stay
// above the services that take them, and Device above Publisher.
struct Host::StandIns {
    StandIns(const HostSettings& settings, const std::filesystem::path& dataFolder) : Settings(settings), Journal(dataFolder) {}

    // Refers to the Host's own Settings, which is how later changes are seen.
    const HostSettings& Settings;
    EventJournal Journal;
    HostScreen Screen;
    LocalPhone Device{Settings, Journal, Screen};
    LocalMediation Ads{Settings, Journal, Screen};
    LocalAttribution Installs{Settings, Journal};
    LocalPublisherAnalytics Publisher{Journal, Device};
    LocalAppAnalytics Analytics{Journal};
    LocalRevenueTracker Revenue{Journal};
    LocalCrashReporter Crashes{Journal};
    LocalStoreReview Reviews{Settings, Journal};
};

// The StandIns get the member, not the emptied parameter; Settings is declared before _standIns
// and so exists by then.
Host::Host(HostSettings settings, const std::filesystem::path& dataFolder)
    : Settings(std::move(settings)), _standIns(std::make_unique<StandIns>(Settings, dataFolder)) {
    current = this;
}

Host::~Host() { current = nullptr; }

Host& Host::Current() {
    // Reached before a Host is made and after it is destroyed.
    if (!current) throw std::logic_error("the program has made no Host");
    return *current;
}

void Host::Update() {
    _standIns->Ads.Update(Time::UnscaledDelta());
    _standIns->Installs.Update();
    _standIns->Reviews.Update();
    _standIns->Screen.Update(Time::UnscaledDelta());
}

Phone& Host::Device() { return _standIns->Device; }
Mediation& Host::Ads() { return _standIns->Ads; }
Attribution& Host::Installs() { return _standIns->Installs; }
PublisherAnalytics& Host::Publisher() { return _standIns->Publisher; }
AppAnalytics& Host::Analytics() { return _standIns->Analytics; }
RevenueTracker& Host::Revenue() { return _standIns->Revenue; }
CrashReporter& Host::Crashes() { return _standIns->Crashes; }
StoreReview& Host::Reviews() { return _standIns->Reviews; }

}  // namespace rt
