/*
 * Starts the services one after another from InitSDK, passes focus changes on to QrtController,
 * and shuts that and the ads down when destroyed.
 */
#include "sdk/SDKManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "host/Host.h"
#include "host/services/Reporting.h"
#include "sdk/SDKID.h"
#include "sdk/ads/AdsController.h"
#include "sdk/analytics/AttributionManager.h"
#include "sdk/analytics/QrtController.h"
#include "sdk/native/NativeController.h"

namespace rt {

void SDKManager::InitSDK() {
    Log::Info("InitSDK");
    // Must come before the ads: AdsController::InitAds reads SDKID::Current, which is empty until
    // then.
    InitSDKID();
    InitCrashReporter();
    InitQrt();
    InitAttributionManager();
    InitAppAnalytics();
    InitMediationAds();
}

void SDKManager::InitSDKID() { SDKID::InitIDs(); }

// Leaves out the id, the log capture and the extras, which CrashReporterInit sets.
void SDKManager::InitCrashReporter() {
    CrashReporter& crashes = Host::Current().Crashes();
    crashes.SetDebug(false);
    crashes.EnableExceptionHandler();
}

void SDKManager::InitQrt() { QrtController::Init(); }

void SDKManager::InitAttributionManager() { Node::Create("AttributionManager").Add<AttributionManager>(); }

void SDKManager::InitAppAnalytics() { Host::Current().Analytics().SetCollectionEnabled(true); }

void SDKManager::InitMediationAds() {
    Log::Error("InitMediationAds");  // an error, so that a release build's log shows it too
    // While the native side forbids ads this starts nothing; GameConfig::InitAdsMethod can call it
    // again later, and AdsController::Init returns early once it has succeeded.
    if (NativeController::CanInitAds()) AdsController::Init();
}

void SDKManager::OnFocus(bool focused) { QrtController::OnFocus(focused); }

void SDKManager::OnDestroy() {
    AdsController::Shutdown();
    QrtController::Shutdown();
}

}  // namespace rt
