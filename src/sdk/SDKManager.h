#pragma once

#include "shell/util/LockedSceneSingleton.h"

namespace rt {

/// Starts every service, in a fixed order, when it is created.
class SDKManager final : public LockedSceneSingleton<SDKManager> {
public:
    void InitMediationAds();

private:
    void OnCreate() override { InitSDK(); }
    void OnFocus(bool focused) override;
    void OnDestroy() override;

    void InitSDK();
    void InitCrashReporter();
    void InitAttributionManager();
    void InitAppAnalytics();
};

}  // namespace rt
