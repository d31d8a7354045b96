#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "shell/util/LockedSceneSingleton.h"

namespace rt {

/// Starts the attribution service, learns from it whether the install was organic, and reports milestones of time
/// online and of ads watched. Small devices report none.
class AttributionManager final : public LockedSceneSingleton<AttributionManager> {
public:
    /// Starts with other keys than the build's.
    void Init(const std::string& devKey, const std::string& appID);
    bool IsLowDevice() const;

    // The service's answers, on the main thread.
    void OnInstallData(const std::string& conversionData);
    void OnInstallDataFailed(const std::string& error);
    void OnOpenData(const std::string& /*attributionData*/) {}
    void OnOpenDataFailed(const std::string& error);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    bool CheckKeys() const;
    void InitAttribution();
    void CheckAdvice();
    void CheckUploadOnLineTime();
    void CheckUploadAllAdCount();

    std::string _devKey, _appID;
    bool _isDebug = false;
    bool _wantsInstallData = true;
    int deviceMemory = 0;  ///< gigabytes
    Subscription _adCountChanged;
};

}  // namespace rt
