#pragma once

#include <string>

#include "host/EventParams.h"

namespace rt {

/// The bridge to the publisher's analytics, and the books it wants kept: days since the install, launches, time online.
/// Before Init, events and properties are dropped.
struct QrtController {
    static void Init();
    /// Back to the state before Init.
    static void Shutdown();

    /// Adds the three day counters. May be called from any thread: it reads only what Init has set.
    static void OnNewEvent(const std::string& eventName, EventParams dic = {});
    static void OnNewEvent(const std::string& eventName, const std::string& key, EventValue value);
    static void FlushCurrentUserInfo(const std::string& key, EventValue value);
    static void SetProperty(const std::string& key, const std::string& value);

    static void OnFocus(bool isFocus);
    static std::string GetDeviceId();

    /// The publisher's date and time, to the minute.
    static std::string GetNowDay();
    static void CalculateOnLineTime();
    static void SendRunTime();
};

}  // namespace rt
