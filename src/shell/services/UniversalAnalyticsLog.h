#pragma once

#include <string>

#include "shell/GameMode.h"

namespace rt {

/// The analytics events about the choice of a game mode and the time spent in it.
struct UniversalAnalyticsLog {
    /// `timeLength` is in seconds.
    static void LogGameModeTime(GameContentTypeEnum gameContent, double timeLength);
    static void LogSelectGameModeFirst(GameContentTypeEnum gameContent);
    static void LogSelectGameMode(GameContentTypeEnum gameContent);

    /// What every event's "game_name" calls a mode.
    static std::string GameName(GameContentTypeEnum gameContent);
};

}  // namespace rt
