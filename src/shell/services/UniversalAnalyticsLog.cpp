/*
 * Builds the game mode events and passes them to analytics through one guarded function.
 */
#include "shell/services/UniversalAnalyticsLog.h"

#include "engine/core/Log.h"
#include "sdk/analytics/AnalyticsController.h"

namespace rt {
namespace {

/// Analytics must never take the game down with them.
void Send(const char* operation, const char* eventID, const EventParams& parameters) try {
    // The function's body is itself the try block, so a standard exception from here ends in the
    // log and the caller carries on. `operation` appears only in that log line.
    AnalyticsController::Event(eventID, parameters);
} catch (const std::exception& failure) {
    Log::Error("UniversalAnalyticsLog , {} , e={}", operation, failure.what());
}

}  // namespace

void UniversalAnalyticsLog::LogGameModeTime(GameContentTypeEnum gameContent, double timeLength) {
    Send("LogGameModeTime", "gaming", {{"game_name", GameName(gameContent)}, {"_duration", timeLength}});
}

void UniversalAnalyticsLog::LogSelectGameModeFirst(GameContentTypeEnum gameContent) {
    Send("LogGameContentFirst", "start_first", {{"game_name", GameName(gameContent)}});
}

void UniversalAnalyticsLog::LogSelectGameMode(GameContentTypeEnum gameContent) {
    Send("LogGameContent", "start", {{"game_name", GameName(gameContent)}});
}

// Every mode other than `Race` gets the second name, so a new mode would be counted under it until
// it has its own case.
std::string UniversalAnalyticsLog::GameName(GameContentTypeEnum gameContent) {
    return gameContent == GameContentTypeEnum::Race ? "竞速" : "战斗";
}

}  // namespace rt
