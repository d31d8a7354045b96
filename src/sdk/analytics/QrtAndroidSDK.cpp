/*
 * Forwards each call unchanged to the publisher service of the current host, which is looked up
 * anew every time and so has to be in place first; all but GetDeviceId write a log line before
 * doing so.
 */
#include "sdk/analytics/QrtAndroidSDK.h"

#include "engine/core/Log.h"
#include "host/Host.h"
#include "host/services/Reporting.h"

namespace rt {

std::string QrtAndroidSDK::GetOnlineParamsByKey(const std::string& key) {
    Log::Info("AndroidCall_GetOnlineParamsByKey");
    return Host::Current().Publisher().GetOnlineParamByKey(key);
}

void QrtAndroidSDK::OnNewEvent(const std::string& eventId, const std::string& jsonProperties) {
    Log::Info("AndroidCall_OnNewEvent(eventId:{},jsonProperties:{})", eventId, jsonProperties);
    Host::Current().Publisher().OnNewEvent(eventId, jsonProperties);
}

void QrtAndroidSDK::SetUserProperty(const std::string& key, const std::string& value) {
    Log::Info("AndroidCall_SetUserProperty(key:{},value:{})", key, value);
    Host::Current().Publisher().SetUserProperty(key, value);
}

// Takes the properties as finished JSON text and does not check it.
void QrtAndroidSDK::FlushCurrentUserInfo(const std::string& json) {
    Log::Info("AndroidCall_FlushCurrentUserInfo(jsonProperties:{})", json);
    Host::Current().Publisher().FlushCurrentUserInfo(json);
}

std::string QrtAndroidSDK::GetDeviceId() { return Host::Current().Publisher().GetDeviceId(); }

}  // namespace rt
