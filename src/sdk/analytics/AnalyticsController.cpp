/*
 * Turns moments of the game into named events and user properties and hands them to QrtController,
 * keeping no state of its own. Events go through Event, after which QrtController adds its day
 * counters; properties go straight to FlushCurrentUserInfo. Both are dropped while QrtController
 * has no platform, so it has to be initialised first. Events that carry mode_level read the level
 * at the moment of the call, so they must be sent before the game moves on to another one.
 */
#include "sdk/analytics/AnalyticsController.h"

#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "sdk/analytics/QrtController.h"
#include "sdk/data/SDKLocalData.h"
#include "shell/GameLuncherEntry.h"
#include "shell/services/UniversalAnalyticsLog.h"

namespace rt {
namespace {

// Indexed by RewardAdEventType, so the order must follow the enum: Played is 3 and picks
// video_play, Closed is 5 and picks video_fail. A step added to one needs its name at the same
// place in the other.
constexpr std::array RewardSteps{"video_show", "video_click", "video_noAds", "video_play", "video_success", "video_fail"};
// Indexed by InsertAdEventType in the same way: Due is 1 and picks insert_select.
constexpr std::array InsertSteps{"insert_all", "insert_select", "insert_nonet", "insert_show"};

void UploadFunnelStep(std::span<const char* const> names, size_t step, const std::string& source) {
    // The bounds check keeps an enum value without a name from reading past the table; such a step
    // is sent under an empty event name, still with its parameters.
    AnalyticsController::Event(step < names.size() ? names[step] : "",
                               {{"video_name", source},
                                {"mode_level", AnalyticsController::GetCurrentLevel()},
                                {"game_name", UniversalAnalyticsLog::GameName(GameLuncherEntry::CurGameContent())}});
}

EventParams AtCurrentLevel() { return {{"mode_level", AnalyticsController::GetCurrentLevel()}}; }

}  // namespace

void AnalyticsController::Event(const std::string& eventID, EventParams dic) { QrtController::OnNewEvent(eventID, std::move(dic)); }

void AnalyticsController::Event(const std::string& eventID, const std::string& propertyKey, const std::string& propertyValue) {
    QrtController::OnNewEvent(eventID, propertyKey, propertyValue);
}

// Each key is turned into text while the value after it is passed on as it is, so the list coins,
// 5, world, 2 becomes coins=5 and world=2. An empty list counts as even and sends the event
// without parameters.
void AnalyticsController::EventFromPairs(const std::string& eventID, std::span<const EventValue> keyValues) {
    if (keyValues.size() % 2 != 0)
        return Log::Error("[BuriedPoint] Event( string eventID, params object[] args ) Error: args length % 2 != 0");
    EventParams dic;
    // The index i + 1 stays in range because odd counts have already returned above.
    for (size_t i = 0; i < keyValues.size(); i += 2) dic.Add(ToText(keyValues[i]), keyValues[i + 1]);
    Event(eventID, std::move(dic));
}

int AnalyticsController::GetCurrentLevel() { return GameLuncherEntry::CurGameLevel(); }

void AnalyticsController::UploadRewardAdEvent(RewardAdEventType type, const std::string& source) {
    UploadFunnelStep(RewardSteps, static_cast<size_t>(type), source);
}

void AnalyticsController::UploadInsertAdEvent(InsertAdEventType type, const std::string& source) {
    UploadFunnelStep(InsertSteps, static_cast<size_t>(type), source);
}

void AnalyticsController::UploadLoadingStartEvent(int currentVersionLaunchCount, bool isInstalledFirstLaunch, bool isTodayFirstLaunch) {
    Event("app_open", {{"count", currentVersionLaunchCount}, {"life_first", isInstalledFirstLaunch}, {"day_first", isTodayFirstLaunch}});
}

void AnalyticsController::UploadLoadingOverEvent(float loadingTime) {
    Event("app_home", {{"_duration", std::lrint(loadingTime)}});  // halves go to the even neighbour
}

void AnalyticsController::UploadStartLevelEvent(bool isReset) {
    Event("game_start", AtCurrentLevel().Add("activity_param1", isReset ? "1" : "0"));
}

// The flags are codes, not booleans: activity_param1 is 1 for a new level and 2 otherwise, while
// activity_param2 is 2 for a skipped level and 1 otherwise. Only a new level carries the total
// time online; the others send 0.
void AnalyticsController::UploadLevelCompletedEvent(int time, bool isNewLevel, bool isSkip, int resetCount) {
    Event("game_complete", AtCurrentLevel()
                               .Add("_duration", time)
                               .Add("activity_param1", isNewLevel ? "1" : "2")
                               .Add("activity_param2", isSkip ? "2" : "1")
                               .Add("mode_maxscore", resetCount)
                               .Add("_active_duration", isNewLevel ? SDKLocalData::TotalOnLineTime() : 0));
}

void AnalyticsController::UploadLevelResetEvent(int time) { Event("game_fail", AtCurrentLevel().Add("_duration", time)); }
void AnalyticsController::UploadLevelSkipEvent() { Event("game_skip", AtCurrentLevel()); }
void AnalyticsController::UploadLevelExitEvent() { Event("game_foul", AtCurrentLevel()); }
void AnalyticsController::UploadButtonClickEvent(const std::string& source) { Event("ui_open", "ui_name", source); }

void AnalyticsController::UploadSelectLevelEvent(int level) {
    Event("activity_start", {{"activity_name", "level"}, {"activity_param1", std::to_string(level)}});
}

void AnalyticsController::SetABTest1GroupProperty(const std::string& group) { QrtController::FlushCurrentUserInfo("_chnl_ab", group); }

void AnalyticsController::SetABTest2GroupProperty(const std::string& campaign) {
    QrtController::FlushCurrentUserInfo("_attribution_campaign", campaign);
}

void AnalyticsController::SetAttributionSourceProperty(const std::string& source) {
    QrtController::FlushCurrentUserInfo("_attribution_source", source);
}

void AnalyticsController::SetCurrentLevelProperty(int level) { QrtController::FlushCurrentUserInfo("_current_level", level); }

void AnalyticsController::SetFirstInstallVersionProperty(const std::string& version) {
    QrtController::FlushCurrentUserInfo("_inst_ver", version);
}

void AnalyticsController::SetCurrentInstallVersionProperty(const std::string& version) {
    QrtController::FlushCurrentUserInfo("_app_version", version);
}

void AnalyticsController::SetDeviceMemorySizeProperty(int gigabytes) { QrtController::FlushCurrentUserInfo("_memory_size", gigabytes); }

// The publisher's reports read the tablet flag under this name.
void AnalyticsController::SetDeviceIsPadProperty(bool value) { QrtController::FlushCurrentUserInfo("is_system_rooted", value ? 1 : 0); }

void AnalyticsController::SetTotalGameTimeProperty(int seconds) { QrtController::FlushCurrentUserInfo("_active_duration", seconds); }

}  // namespace rt
