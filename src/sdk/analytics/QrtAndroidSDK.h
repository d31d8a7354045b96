#pragma once

#include <string>

namespace rt {

/// The calls of the publisher's native plug-in, which the host stands in for.
struct QrtAndroidSDK {
    static std::string GetOnlineParamsByKey(const std::string& key);
    static void OnNewEvent(const std::string& eventId, const std::string& jsonProperties);
    static void SetUserProperty(const std::string& key, const std::string& value);
    static void FlushCurrentUserInfo(const std::string& json);
    static std::string GetDeviceId();
};

}  // namespace rt
