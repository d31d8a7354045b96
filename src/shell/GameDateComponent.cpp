/*
 * Keeps the total play time in preferences and the last login time in settings. The total is the
 * stored seconds plus those since thisGamePlayStartTime, and OnFocus saves it and restarts that
 * clock. IsSameDay relies on LocalLogin having cached the previous login.
 */
#include "shell/GameDateComponent.h"

#include <charconv>
#include <string>

#include "engine/core/runtime/Time.h"
#include "engine/storage/Storage.h"
#include "framework/data/SettingComponent.h"
#include "shell/GameLuncherEntry.h"

namespace rt {

using std::chrono::seconds;

void GameDateComponent::OnStart() {
    const std::string text = Storage::Prefs().GetString(Prefs_UserPlayGameHistoryTimeLen, "0");
    const char* end = text.data() + text.size();
    int stored = 0;  // enough for 68 years; more is damage
    // Text such as "12x" stops short of the end and gives 0. A number too big for an int leaves
    // stored at 0.
    UserPlayGameHistoryTimeLen = std::from_chars(text.data(), end, stored).ptr == end ? stored : 0;
}

void GameDateComponent::OnFocus(bool hasFocus) {
    GameLuncherEntry& launcher = *GameLuncherEntry::Instance;
    if (!hasFocus) {
        UserPlayGameHistoryTimeLen = GetTotalGamePlayTime();
        Storage::Prefs().SetString(Prefs_UserPlayGameHistoryTimeLen, std::to_string(UserPlayGameHistoryTimeLen));
        launcher.LogCurModeTime();
    }
    // Restarting on loss of focus keeps saved seconds from counting twice; restarting on return
    // leaves out the time away.
    launcher.RecordGameContentTime = thisGamePlayStartTime = Time::UtcNow();
}

std::int64_t GameDateComponent::GetTotalGamePlayTime() const {
    return UserPlayGameHistoryTimeLen + std::chrono::duration_cast<seconds>(Time::UtcNow() - thisGamePlayStartTime).count();
}

void GameDateComponent::LocalLogin() {
    // Must come before the new date is written, or the previous login would be lost.
    cachedLastLoginTime = GetLastLginDate();
    SetLocalLoginDate(Time::UtcNow());
}

GameDateComponent::TimePoint GameDateComponent::GetLastLginDate() const {
    return ConvertToDateTime(GameLuncherEntry::Setting->GetInt64(SettingKey_LoginTime, 0));
}

void GameDateComponent::SetLocalLoginDate(TimePoint dateTime) {
    // In seconds, past 2038 too.
    GameLuncherEntry::Setting->SetInt64(SettingKey_LoginTime, std::chrono::round<seconds>(dateTime.time_since_epoch()).count());
}

bool GameDateComponent::IsSameDay() const {
    using std::chrono::floor, std::chrono::days;
    const std::chrono::local_seconds now = Time::LocalNow();
    const seconds ago = floor<seconds>(Time::UtcNow() - cachedLastLoginTime);
    // Taking the elapsed time from the local time puts the login on the local calendar: at 01:00,
    // a login two hours ago falls at 23:00 the day before, so the answer is false.
    return floor<days>(now - ago) == floor<days>(now);
}

}  // namespace rt
