#pragma once

#include <chrono>
#include <cstdint>

#include "framework/base/FrameworkComponent.h"

namespace rt {

struct GameSaveData {
    std::chrono::system_clock::time_point FirstLoginTime;
};

/// Counts the time played over all runs, leaving out time without focus, and remembers the last login.
class GameDateComponent final : public FrameworkComponent {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static constexpr auto SettingKey_LoginTime = "GameDateComponent_LoginDateTIme";
    static constexpr auto Prefs_UserPlayGameHistoryTimeLen = "UserPlayGameHistoryTimeLen";

    /// Whole seconds, the running stretch included.
    std::int64_t GetTotalGamePlayTime() const;

    /// Reads the previous login, and stores now as the latest.
    void LocalLogin();
    TimePoint GetLastLginDate() const;
    void SetLocalLoginDate(TimePoint dateTime);
    /// Whether the login that `LocalLogin` read was on today's local date.
    bool IsSameDay() const;
    /// From seconds since the Unix epoch.
    static TimePoint ConvertToDateTime(std::int64_t timeStamp) { return TimePoint(std::chrono::seconds(timeStamp)); }

private:
    void OnStart() override;
    void OnFocus(bool hasFocus) override;

    TimePoint cachedLastLoginTime;
    TimePoint thisGamePlayStartTime;
    std::int64_t UserPlayGameHistoryTimeLen = 0;  ///< seconds, up to the last loss of focus
};

}  // namespace rt
