/*
 * Passes analytics calls down a chain of two classes: the editor one writes the call to the log,
 * and the Android one runs that logging first and then hands the same arguments to QrtAndroidSDK,
 * neither keeping any state.
 */
#include "sdk/analytics/QrtPlatform.h"

#include "engine/core/Log.h"
#include "sdk/analytics/QrtAndroidSDK.h"

namespace rt {

// The result is empty for every key, so a caller needs its own fallback for empty text.
std::string QrtEditorPlatform::GetOnlineParamsByKey(const std::string& key) {
    Log::Info("[----打点测试----] GetOnlineParamsByKey：key=[{}] ", key);
    return "";
}

void QrtEditorPlatform::OnNewEvent(const std::string& eventId, const std::string& jsonProperties) {
    Log::Info("[----打点测试----]  事件名：eventId=[{}]      属性=[{}]", eventId, jsonProperties);
}

void QrtEditorPlatform::SetUserProperty(const std::string& key, const std::string& value) {
    Log::Info("[----打点测试----]  SetUserProperty:key=[{}] value=[{}]", key, value);
}

void QrtEditorPlatform::FlushCurrentUserInfo(const std::string& json) {
    Log::Info("[----打点测试----]  FlushCurrentUserInfo:json=[{}]", json);
}

std::string QrtAndroidPlatform::GetOnlineParamsByKey(const std::string& key) {
    // Called for its log line; the empty result is dropped. Naming the class bypasses virtual
    // dispatch, which would otherwise call this override again without end.
    QrtEditorPlatform::GetOnlineParamsByKey(key);
    return QrtAndroidSDK::GetOnlineParamsByKey(key);
}

void QrtAndroidPlatform::OnNewEvent(const std::string& eventId, const std::string& jsonProperties) {
    QrtEditorPlatform::OnNewEvent(eventId, jsonProperties);
    QrtAndroidSDK::OnNewEvent(eventId, jsonProperties);
}

void QrtAndroidPlatform::SetUserProperty(const std::string& key, const std::string& value) {
    QrtEditorPlatform::SetUserProperty(key, value);
    QrtAndroidSDK::SetUserProperty(key, value);
}

void QrtAndroidPlatform::FlushCurrentUserInfo(const std::string& json) {
    QrtEditorPlatform::FlushCurrentUserInfo(json);
    QrtAndroidSDK::FlushCurrentUserInfo(json);
}

std::string QrtAndroidPlatform::GetDeviceId() { return QrtAndroidSDK::GetDeviceId(); }

}  // namespace rt
