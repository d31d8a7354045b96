#pragma once

#include <span>
#include <string>

#include "host/EventParams.h"

namespace rt {

/// The steps of a rewarded video's funnel.
enum class RewardAdEventType { ButtonShown, ButtonClicked, NoAd, Played, Rewarded, Closed };
/// The steps of an interstitial's funnel.
enum class InsertAdEventType { Checked, Due, NoAd, Played };

/// Every analytics event and user property of the game leaves through here. Nothing in it throws.
struct AnalyticsController {
    /// May be called from any thread.
    static void Event(const std::string& eventID, EventParams dic = {});
    static void Event(const std::string& eventID, const std::string& propertyKey, const std::string& propertyValue);
    /// Keys and values by turns; an odd count is logged and dropped.
    static void EventFromPairs(const std::string& eventID, std::span<const EventValue> keyValues);

    /// The level of the mode being played.
    static int GetCurrentLevel();
    static void UploadRewardAdEvent(RewardAdEventType type, const std::string& source);
    static void UploadInsertAdEvent(InsertAdEventType type, const std::string& source);

    static void UploadLoadingStartEvent(int currentVersionLaunchCount, bool isInstalledFirstLaunch, bool isTodayFirstLaunch);
    static void UploadLoadingOverEvent(float loadingTime);

    static void UploadStartLevelEvent(bool isReset);
    static void UploadLevelCompletedEvent(int time, bool isNewLevel, bool isSkip, int resetCount);
    static void UploadLevelResetEvent(int time);
    static void UploadLevelSkipEvent();
    static void UploadLevelExitEvent();
    static void UploadButtonClickEvent(const std::string& source);
    static void UploadSelectLevelEvent(int level);

    static void SetABTest1GroupProperty(const std::string& group);
    static void SetABTest2GroupProperty(const std::string& campaign);
    static void SetAttributionSourceProperty(const std::string& source);
    static void SetCurrentLevelProperty(int level);
    static void SetFirstInstallVersionProperty(const std::string& version);
    static void SetCurrentInstallVersionProperty(const std::string& version);
    static void SetDeviceMemorySizeProperty(int gigabytes);
    static void SetDeviceIsPadProperty(bool value);
    static void SetTotalGameTimeProperty(int seconds);
};

}  // namespace rt
