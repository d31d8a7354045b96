#include "sdk/analytics/QrtPlatform.h"

#include "engine/core/Log.h"
#include "host/Host.h"
#include "host/services/Reporting.h"

namespace rt {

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
    QrtEditorPlatform::GetOnlineParamsByKey(key);
    Log::Info("AndroidCall_GetOnlineParamsByKey");
    return Host::Current().Publisher().GetOnlineParamByKey(key);
}

void QrtAndroidPlatform::OnNewEvent(const std::string& eventId, const std::string& jsonProperties) {
    QrtEditorPlatform::OnNewEvent(eventId, jsonProperties);
    Log::Info("AndroidCall_OnNewEvent(eventId:{},jsonProperties:{})", eventId, jsonProperties);
    Host::Current().Publisher().OnNewEvent(eventId, jsonProperties);
}

void QrtAndroidPlatform::SetUserProperty(const std::string& key, const std::string& value) {
    QrtEditorPlatform::SetUserProperty(key, value);
    Log::Info("AndroidCall_SetUserProperty(key:{},value:{})", key, value);
    Host::Current().Publisher().SetUserProperty(key, value);
}

void QrtAndroidPlatform::FlushCurrentUserInfo(const std::string& json) {
    QrtEditorPlatform::FlushCurrentUserInfo(json);
    Log::Info("AndroidCall_FlushCurrentUserInfo(jsonProperties:{})", json);
    Host::Current().Publisher().FlushCurrentUserInfo(json);
}

std::string QrtAndroidPlatform::GetDeviceId() { return Host::Current().Publisher().GetDeviceId(); }

}  // namespace rt
