#pragma once

#include "shell/util/LockedSceneSingleton.h"

namespace rt {

/// Starts every service, in a fixed order, when it is created.
class SDKManager final : public LockedSceneSingleton<SDKManager> {
public:
    void InitMediationAds();
    /// Starts nothing: the online configuration runs only in a scene that has an `OnLineConfig`.
    void InitOnLineConfig() {}

private:
    void OnCreate() override { InitSDK(); }
    void OnFocus(bool focused) override;
    void OnDestroy() override;

    void InitSDK();
    void InitSDKID();
    void InitCrashReporter();
    void InitQrt();
    void InitAttributionManager();
    void InitAppAnalytics();
};

}  // namespace rt
