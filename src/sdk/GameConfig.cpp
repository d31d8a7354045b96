/*
 * Applies the scene's settings as the component is created: the log threshold, then the SDKManager
 * template, then the ad interval. The static methods use no instance, so they also work in a scene
 * without one.
 */
#include "sdk/GameConfig.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/scene/data/Template.h"
#include "host/Host.h"
#include "sdk/SDKManager.h"
#include "sdk/ads/AdsController.h"

namespace rt {

void GameConfig::Describe(Fields& fields) {
    fields("PlayInsertAdMinLv", PlayInsertAdMinLv);
    fields("InsertAdInterval", InsertAdInterval);
    fields("openDebugConsole", openDebugConsole);
}

void GameConfig::OnCreate() {
    // Set before the template is instantiated, so that services starting from it already find this
    // scene's values.
    Instance = this;
    // First, or the services would fill a release build's log as they start.
    Log::Threshold = CurrentRunMode() == RunMode::Debug ? LogLevel::Debug : LogLevel::Error;
    if (const auto manager = Assets::Load<Template>("Assets/Resources/SDKManager.template")) manager->Instantiate(GetNode().Parent());
    // AdsController::Shutdown puts the default back, so each new GameConfig has to set this again.
    AdsController::insertAdInterval = InsertAdInterval;
}

bool GameConfig::HaveAd() { return Host::Current().Settings.HaveAd; }
RunMode GameConfig::CurrentRunMode() { return Host::Current().Settings.Mode; }
void GameConfig::AddDebugConsole() { Log::Threshold = LogLevel::Error; }
void GameConfig::InitAdsMethod(const std::string&) { SDKManager::Instance().InitMediationAds(); }

}  // namespace rt
