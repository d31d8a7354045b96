#pragma once

#include <string>

namespace rt {

/// The services' counters and flags in the preference store.
struct SDKLocalData {
    /// Seconds since the last report of the time online.
    static int OnLineTime();
    static void SetOnLineTime(int seconds);
    /// Seconds online over all launches.
    static int TotalOnLineTime();
    static void SetTotalOnLineTime(int seconds);

    static bool IsNewUser();
    static void SetIsNewUser(bool isNew);
    static int CurrentVersionLaunchCount();
    static void SetCurrentVersionLaunchCount(int count);
    static std::string FirstInstallVersion();
    static void SetFirstInstallVersion(const std::string& version);
    /// True for the first to ask on each local day.
    static bool IsTodayFirstLaunch();

    /// The player found the game without an ad.
    static bool IsNatureUser();
    static void SetIsNatureUser(bool organic);

    /// Setting either count broadcasts AdsEvent::AdCountChanged.
    static int IntsertAdShowedCount();
    static void SetIntsertAdShowedCount(int count);
    static int RewardAdShowedCount();
    static void SetRewardAdShowedCount(int count);
};

}  // namespace rt
