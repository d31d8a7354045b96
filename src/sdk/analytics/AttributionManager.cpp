/*
 * Starts the attribution service and sends it milestones, driven by a one-second timer for time
 * online and by the ad count event. Init checks the dev key, then InitAttribution registers the
 * listeners, starts the service, reads the device's memory and sets the timer. The memory reading
 * gates the milestones, so none goes out before it. The service's answers are posted to the main
 * thread, where the install data settles whether the user counts as organic.
 */
#include "sdk/analytics/AttributionManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/runtime/MainThread.h"
#include "engine/scene/data/Fields.h"
#include "host/Host.h"
#include "host/services/Attribution.h"
#include "sdk/SDKID.h"
#include "sdk/SdkEvents.h"
#include "sdk/analytics/AnalyticsController.h"
#include "sdk/analytics/QrtController.h"
#include "sdk/data/SDKLocalData.h"
#include "sdk/native/DeviceUtils.h"
#include "sdk/time/Timer.h"
#include "shell/events/EventCenter.h"

namespace rt {
namespace {

constexpr int LeastGigabytes = 3;
constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerMilestone = 5 * SecondsPerMinute;
constexpr int LastMilestoneSeconds = 60 * SecondsPerMinute;
constexpr int AdsPerMilestone = 5;
constexpr int LastMilestoneAds = 45;

Attribution& Service() { return Host::Current().Installs(); }

void SendMilestone(const std::string& name) {
    Log::Info("Attribution milestone '{}'.", name);
    Service().SendEvent(name, {});
}

}  // namespace

void AttributionManager::Describe(Fields& fields) {
    fields("isDebug", _isDebug);
    fields("wantsInstallData", _wantsInstallData);
}

void AttributionManager::OnCreate() {
    _adCountChanged = EventCenter::AddListener(AdsEvent::AdCountChanged, [this] { CheckUploadAllAdCount(); });
    Init(SDKID::Current().AttributionDevKey, SDKID::Current().AttributionAppId);
}

void AttributionManager::Init(const std::string& devKey, const std::string& appID) {
    _devKey = devKey;
    _appID = appID;
    if (CheckKeys()) InitAttribution();
}

// Memory is 0 until CheckAdvice has run, so a device counts as low until then, and stays so if the
// dev key is missing; exactly 3 GB is enough.
bool AttributionManager::IsLowDevice() const { return deviceMemory < LeastGigabytes; }

bool AttributionManager::CheckKeys() const {
    if (_devKey.empty()) Log::Error("Please check the attribution dev key in the SDK settings.");
    return !_devKey.empty();
}

void AttributionManager::InitAttribution() {
    // Wraps a method so that the service may call it from another thread. The text is captured by
    // copy because the posted task can outlive the reference, and the handle is tested only when
    // the task runs, as the manager may be gone by then.
    const auto onMainThread = [self = Handle<AttributionManager>(this)](auto method) {
        return [self, method](const std::string& data) {
            MainThread::Post([self, method, data] {
                if (self) std::invoke(method, *self, data);
            });
        };
    };
    ConversionListener listener;
    if (_wantsInstallData)
        listener = {onMainThread(&AttributionManager::OnInstallData), onMainThread(&AttributionManager::OnInstallDataFailed),
                    onMainThread(&AttributionManager::OnOpenData), onMainThread(&AttributionManager::OnOpenDataFailed)};

    Service().SetDebug(_isDebug);
    Service().Init(_devKey, _appID, std::move(listener));
    // QrtController has to be initialised by now, or the part before the bar is empty.
    Service().SetCustomerUserId(QrtController::GetDeviceId() + "|" + SDKID::Current().QrtId);
    Service().Start();
    CheckAdvice();
    // A second Init would otherwise leave two timers running, and each time milestone would go out
    // twice.
    Timer::ClearTimer(*this);
    if (SDKLocalData::TotalOnLineTime() < LastMilestoneSeconds)
        Timer::SetInterval(1, {*this, &AttributionManager::CheckUploadOnLineTime}, false, Timer::Forever);
}

void AttributionManager::CheckAdvice() {
    deviceMemory = DeviceUtils::GetDeviceMemory();
    Log::Info("Device memory: {} GB.", deviceMemory);
    AnalyticsController::SetDeviceMemorySizeProperty(deviceMemory);

    const bool tablet = NativeController::GetIsTablet();
    Log::Info("{}", tablet ? "是平板" : "是手机");
    AnalyticsController::SetDeviceIsPadProperty(tablet);
}

void AttributionManager::OnInstallData(const std::string& conversionData) {
    EventCenter::Broadcast(SDKInitType::InitSuccess, SDKInitSuccessType::AttributionInitSuccess);
    Log::Info("Install data: {}", conversionData);
    // Parsing without exceptions turns malformed text into a discarded value, which contains no
    // key, so the next check returns and the stored flag stays as it was.
    const auto data = nlohmann::json::parse(conversionData, nullptr, false);
    if (!data.contains(Attribution::StatusKey)) return;

    const auto& status = data[Attribution::StatusKey];
    const auto sameLetter = [](unsigned char any, char lower) { return std::tolower(any) == lower; };
    // The type is tested first because get throws on a non-string. Organic matches in any letter
    // case; Non-organic differs in length, so it falls to the next branch, which clears the flag
    // only if a media source is present.
    if (status.is_string() && std::ranges::equal(status.get<std::string>(), std::string_view("organic"), sameLetter))
        SDKLocalData::SetIsNatureUser(true);
    else if (data.contains(Attribution::MediaSourceKey))
        SDKLocalData::SetIsNatureUser(false);
}

void AttributionManager::OnInstallDataFailed(const std::string& error) { Log::Info("No install data: {}", error); }
void AttributionManager::OnOpenDataFailed(const std::string& error) { Log::Info("No open data: {}", error); }

void AttributionManager::CheckUploadOnLineTime() {
    if (IsLowDevice()) return;
    const int seconds = SDKLocalData::TotalOnLineTime();
    // Strictly greater, so that the milestone at 3600 itself still goes out.
    if (seconds > LastMilestoneSeconds) return Timer::ClearTimer(*this);
    // 300 seconds sends online_time_Lv.5 and 3600 sends online_time_Lv.60. Only an exact multiple
    // matches, so the check has to run every second.
    if (seconds > 0 && seconds % SecondsPerMilestone == 0) SendMilestone(fmt::format("online_time_Lv.{}", seconds / SecondsPerMinute));
}

void AttributionManager::CheckUploadAllAdCount() {
    // 3 interstitials and 7 rewarded videos make 10 and send video_count_10; a sum of 12 or 50
    // sends nothing.
    const int ads = SDKLocalData::IntsertAdShowedCount() + SDKLocalData::RewardAdShowedCount();
    if (!IsLowDevice() && ads > 0 && ads <= LastMilestoneAds && ads % AdsPerMilestone == 0)
        SendMilestone(fmt::format("video_count_{}", ads));
}

}  // namespace rt
