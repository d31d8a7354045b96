/*
 * Keeps the day, launch and online-time counts, and adds the days to every event before passing it
 * to the platform as JSON. Init fills the shared state: the platform comes first, since without it
 * events and properties are dropped, and the launch count and new-user flag are settled before
 * app_open reports them. From then on a timer calls CalculateOnLineTime each second, and
 * SendRunTime reports the seconds gathered, on reaching 20 or on losing focus.
 */
#include "sdk/analytics/QrtController.h"

#include <cmath>
#include <memory>

#include "engine/core/runtime/Time.h"
#include "engine/core/values/Tally.h"
#include "sdk/CurrentBundleVersion.h"
#include "sdk/ads/AdsController.h"
#include "sdk/analytics/AnalyticsController.h"
#include "sdk/analytics/QrtPlatform.h"
#include "sdk/data/PrefsStore.h"
#include "sdk/data/SDKLocalData.h"
#include "sdk/time/TimeUtils.h"
#include "sdk/time/Timer.h"

namespace rt {
namespace {

using namespace std::chrono;

constexpr int SecondsPerRunReport = 20;
constexpr auto RegisterDateKey = "registerDate", LastOpenDateKey = "lastOpenDate";
constexpr auto UserDayKey = "user_24h", RealDayKey = "user_day";

struct State {
    std::unique_ptr<QrtPlatformBase> platform;
    bool isNewUser = false;
    int targetDay = 1;
    int userDay = 1;
    int realDay = 1;
    std::int64_t focusTime = 0;  ///< real milliseconds since the start, when the focus was lost
} state;

// Rounds up to whole milliseconds: 1.2341 seconds gives 1235.
std::int64_t RealMilliseconds() { return static_cast<std::int64_t>(std::ceil(Time::RealNow() * std::milli::den)); }

/// Keeps the minutes and seconds.
DateTime WithoutHours(DateTime time) { return time - floor<hours>(time - floor<days>(time)); }

/// The stored counter, raised when a day has passed since `reference`. The reference is the first launch and never
/// moves, so from the second day on every launch counts.
int CountDay(const char* key, DateTime reference) {
    PrefsStore& prefs = PrefsStore::Instance();
    int count = prefs.GetInt(key, 1);
    // With a reference of the 1st at 14:35, a launch on the 2nd at 14:00 leaves the count at 1,
    // one at 15:00 makes it 2, and another a minute later makes it 3.
    if (TimeUtils::PublisherNow() - reference >= days(1)) prefs.SetInt(key, count = Tally(count, 1));
    return count;
}

void InitUserDay(DateTime registered, DateTime lastOpen) {
    state.realDay = CountDay(RealDayKey, WithoutHours(lastOpen));
    // Dropping the hours moves the turn of the day to just after midnight: a registration on the
    // 1st at 14:35 counts from 00:35, so 01:00 on the 2nd gives 2, while user_24h still waits for
    // 14:35. Unlike the stored counters, this one depends on elapsed time alone, however many
    // launches there were.
    state.targetDay = 1 + static_cast<int>(duration_cast<days>(TimeUtils::PublisherNow() - WithoutHours(registered)).count());
}

void InitUserLife() {
    PrefsStore& prefs = PrefsStore::Instance();
    // A missing or unreadable registration date starts both dates afresh.
    if (!TimeUtils::Parse(prefs.GetString(RegisterDateKey, ""))) {
        prefs.SetString(RegisterDateKey, QrtController::GetNowDay());
        prefs.SetString(LastOpenDateKey, QrtController::GetNowDay());
    }
    const DateTime registered = TimeUtils::Parse(prefs.GetString(RegisterDateKey, "")).value_or(TimeUtils::PublisherNow());
    const DateTime lastOpen = TimeUtils::Parse(prefs.GetString(LastOpenDateKey, "")).value_or(registered);
    // Writes the same date back, so the reference of both counters stays put; if the text was
    // unreadable, the registration date takes its place.
    prefs.SetString(LastOpenDateKey, TimeUtils::Format(lastOpen));
    state.userDay = CountDay(UserDayKey, lastOpen);
    InitUserDay(registered, lastOpen);
}

void InitTimer() {
    SDKLocalData::SetOnLineTime(0);
    Timer::SetInterval(1, QrtController::CalculateOnLineTime, false, Timer::Forever);
}

void CheckCurrentVersion() {
    const std::string version = CurrentBundleVersion::Version();
    // Read before the flag is cleared below, and kept for app_open, which would otherwise never
    // report a first launch.
    state.isNewUser = SDKLocalData::IsNewUser();
    SDKLocalData::SetCurrentVersionLaunchCount(state.isNewUser ? 1 : Tally(SDKLocalData::CurrentVersionLaunchCount(), 1));
    if (state.isNewUser) {
        SDKLocalData::SetIsNewUser(false);
        SDKLocalData::SetFirstInstallVersion(version);
        AnalyticsController::SetFirstInstallVersionProperty(version);
    }
    AnalyticsController::SetCurrentInstallVersionProperty(version);
}

void SendAppOpen() {
    AnalyticsController::UploadLoadingStartEvent(SDKLocalData::CurrentVersionLaunchCount(), state.isNewUser,
                                                 SDKLocalData::IsTodayFirstLaunch());
}

}  // namespace

void QrtController::Init() {
    state.platform = std::make_unique<QrtAndroidPlatform>();
    InitUserLife();
    InitTimer();
    CheckCurrentVersion();
    SendAppOpen();
}

void QrtController::Shutdown() { state = {}; }

void QrtController::OnNewEvent(const std::string& eventName, EventParams dic) {
    dic.Add("_day", state.targetDay).Add(RealDayKey, state.realDay).Add(UserDayKey, state.userDay);
    if (state.platform) state.platform->OnNewEvent(eventName, dic.ToJson());
}

void QrtController::OnNewEvent(const std::string& eventName, const std::string& key, EventValue value) {
    OnNewEvent(eventName, {{key, std::move(value)}});
}

void QrtController::FlushCurrentUserInfo(const std::string& key, EventValue value) {
    if (state.platform) state.platform->FlushCurrentUserInfo(EventParams{{key, std::move(value)}}.ToJson());
}

void QrtController::SetProperty(const std::string& key, const std::string& value) {
    if (state.platform) state.platform->SetUserProperty(key, value);
}

void QrtController::OnFocus(bool isFocus) {
    // Focus lost at 65000 ms and regained at 95000 ms reports 30000.
    if (isFocus) return OnNewEvent("app_foreground", "background_duration", RealMilliseconds() - state.focusTime);
    // Sent before the pause begins, so the seconds since the last report are not held back.
    SendRunTime();
    state.focusTime = RealMilliseconds();
    OnNewEvent("app_background", "mode_name", AdsController::GetIsPlayingRewardAdOrInsertAd() ? "ad" : "back");
}

std::string QrtController::GetDeviceId() { return state.platform ? state.platform->GetDeviceId() : ""; }

std::string QrtController::GetNowDay() { return TimeUtils::Format(TimeUtils::PublisherNow()); }

void QrtController::CalculateOnLineTime() {
    SDKLocalData::SetOnLineTime(Tally(SDKLocalData::OnLineTime(), 1));
    SDKLocalData::SetTotalOnLineTime(Tally(SDKLocalData::TotalOnLineTime(), 1));
    // Equality is enough because the count rises by one and SendRunTime puts it back to 0.
    if (SDKLocalData::OnLineTime() == SecondsPerRunReport) SendRunTime();
}

void QrtController::SendRunTime() {
    AnalyticsController::SetTotalGameTimeProperty(SDKLocalData::TotalOnLineTime());
    OnNewEvent("app_run", "_duration", SDKLocalData::OnLineTime());
    // Cleared only after the event above has read it; the total is left alone.
    SDKLocalData::SetOnLineTime(0);
}

}  // namespace rt
