#pragma once

#include <string>

namespace rt {

/// The way to the publisher's analytics on one platform. By itself it leads nowhere.
class QrtPlatformBase {
public:
    virtual ~QrtPlatformBase() = default;

    virtual std::string GetOnlineParamsByKey(const std::string& /*key*/) { return ""; }
    virtual void OnNewEvent(const std::string& /*eventId*/, const std::string& /*jsonProperties*/) {}
    virtual void SetUserProperty(const std::string& /*key*/, const std::string& /*value*/) {}
    virtual void FlushCurrentUserInfo(const std::string& /*json*/) {}
    virtual std::string GetDeviceId() { return ""; }
};

/// Only logs what would be sent.
class QrtEditorPlatform : public QrtPlatformBase {
public:
    std::string GetOnlineParamsByKey(const std::string& key) override;
    void OnNewEvent(const std::string& eventId, const std::string& jsonProperties) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void FlushCurrentUserInfo(const std::string& json) override;
};

/// Logs, then calls the host's publisher service.
class QrtAndroidPlatform final : public QrtEditorPlatform {
public:
    std::string GetOnlineParamsByKey(const std::string& key) override;
    void OnNewEvent(const std::string& eventId, const std::string& jsonProperties) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void FlushCurrentUserInfo(const std::string& json) override;
    std::string GetDeviceId() override;
};

}  // namespace rt
