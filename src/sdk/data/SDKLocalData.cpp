/*
 * Keeps the services' counters and flags under fixed keys in PrefsStore. The plain accessors map
 * one key to one value, the ad counts also announce themselves through EventCenter, and
 * IsTodayFirstLaunch both reads and writes its key. No value is cached here.
 */
#include "sdk/data/SDKLocalData.h"

#include "engine/core/runtime/Time.h"
#include "sdk/SdkEvents.h"
#include "sdk/data/PrefsStore.h"
#include "sdk/time/TimeUtils.h"
#include "shell/events/EventCenter.h"

namespace rt {
namespace {

// These texts are the stored names: changing one makes its getter fall back to the default, and
// IsNewUser would be true again.
constexpr auto OnLineTimeKey = "OnLineTime";
constexpr auto TotalOnLineTimeKey = "TotalOnLineTime";
constexpr auto IsNewUserKey = "IsNewUser";
constexpr auto LaunchCountKey = "CurrentVersionLaunchCount";
constexpr auto FirstInstallVersionKey = "FirstInstallVersion";
constexpr auto LastDayKey = "lastDay";
constexpr auto IsNatureUserKey = "IsNatureUser";
constexpr auto InsertAdCountKey = "IntsertAdShowedCount";
constexpr auto RewardAdCountKey = "RewardAdShowedCount";

PrefsStore& Store() { return PrefsStore::Instance(); }

// Stores before broadcasting, so a listener that reads the count gets the new one; setting an
// unchanged count broadcasts too.
void SetAdCount(const char* key, int count) {
    Store().SetInt(key, count);
    EventCenter::Broadcast(AdsEvent::AdCountChanged);
}

}  // namespace

int SDKLocalData::OnLineTime() { return Store().GetInt(OnLineTimeKey, 0); }
void SDKLocalData::SetOnLineTime(int seconds) { Store().SetInt(OnLineTimeKey, seconds); }
int SDKLocalData::TotalOnLineTime() { return Store().GetInt(TotalOnLineTimeKey, 0); }
void SDKLocalData::SetTotalOnLineTime(int seconds) { Store().SetInt(TotalOnLineTimeKey, seconds); }

// A missing key counts as new, so the flag holds until SetIsNewUser(false).
bool SDKLocalData::IsNewUser() { return Store().GetInt(IsNewUserKey, 1) == 1; }
void SDKLocalData::SetIsNewUser(bool isNew) { Store().SetBool(IsNewUserKey, isNew); }
int SDKLocalData::CurrentVersionLaunchCount() { return Store().GetInt(LaunchCountKey, 0); }
void SDKLocalData::SetCurrentVersionLaunchCount(int count) { Store().SetInt(LaunchCountKey, count); }
std::string SDKLocalData::FirstInstallVersion() { return Store().GetString(FirstInstallVersionKey, ""); }
void SDKLocalData::SetFirstInstallVersion(const std::string& version) { Store().SetString(FirstInstallVersionKey, version); }

bool SDKLocalData::IsTodayFirstLaunch() {
    using std::chrono::days;
    const DateTime now = Time::LocalNow();
    const auto last = TimeUtils::Parse(Store().GetString(LastDayKey, ""));
    // Flooring compares calendar days, not 24 hours: stored 23:50 and now 00:10 the next day gives
    // true. A clock set back before the stored day gives false. Without a parsed date the launch
    // counts as the first.
    if (last && floor<days>(now) <= floor<days>(*last)) return false;
    Store().SetString(LastDayKey, TimeUtils::Format(now));
    return true;
}

bool SDKLocalData::IsNatureUser() { return Store().GetInt(IsNatureUserKey, 0) == 1; }
void SDKLocalData::SetIsNatureUser(bool organic) { Store().SetBool(IsNatureUserKey, organic); }

int SDKLocalData::IntsertAdShowedCount() { return Store().GetInt(InsertAdCountKey, 0); }
void SDKLocalData::SetIntsertAdShowedCount(int count) { SetAdCount(InsertAdCountKey, count); }
int SDKLocalData::RewardAdShowedCount() { return Store().GetInt(RewardAdCountKey, 0); }
void SDKLocalData::SetRewardAdShowedCount(int count) { SetAdCount(RewardAdCountKey, count); }

}  // namespace rt
