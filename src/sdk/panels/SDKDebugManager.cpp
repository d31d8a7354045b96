/*
 * Runs a debug panel of status lamps and test buttons. Success events pass through SetSDKState,
 * which sets Ready flags, while OnUpdate polls the crash reporter and repaints the labels from
 * those flags. The flags are set but not cleared, so a lamp that has turned green stays green.
 * OnStart subscribes to the events and clicks and logs the device's details once.
 */
#include "sdk/panels/SDKDebugManager.h"

#include "engine/core/Log.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "host/Host.h"
#include "host/services/Reporting.h"
#include "sdk/ads/AdsController.h"
#include "sdk/native/DeviceUtils.h"
#include "shell/events/EventCenter.h"

namespace rt {

// Pairs each widget handle with a field name that differs from the member's own. For a lamp just
// the label is listed; its Ready flag is run-time state.
void SDKDebugManager::Describe(Fields& fields) {
    fields("crashReporterStateText", _crashReporter.Label);
    fields("attributionStateText", _attribution.Label);
    fields("appAnalyticsStateText", _appAnalytics.Label);
    fields("qrtStateText", _qrt.Label);
    fields("adMediationStateText", _adMediation.Label);
    fields("rewardAdStateText", _rewardAd.Label);
    fields("insertAdStateText", _insertAd.Label);
    fields("bannerStateText", _banner.Label);
    fields("progressFill", _progressFill);
    fields("shortVibrateButton", _shortVibrate);
    fields("midVibrateButton", _midVibrate);
    fields("longVibrateButton", _longVibrate);
    fields("insertAdButton", _playInsertAd);
    fields("rewardAdButton", _playRewardAd);
    fields("networkButton", _getNetwork);
}

void SDKDebugManager::OnStart() {
    // SetSDKState has no case for these two, so they count as ready from the start.
    _appAnalytics.Ready = _qrt.Ready = true;
    // The listener captures this panel, and its subscription is kept in a member of the same
    // panel.
    _subscriptions.push_back(
        EventCenter::AddListener<SDKInitSuccessType>(SDKInitType::InitSuccess, [this](SDKInitSuccessType type) { SetSDKState(type); }));

    // A button that is not set is skipped, so a panel may leave some out. The handlers are static
    // and need no panel to run.
    const auto bind = [this](const Handle<Button>& button, void (*handler)()) {
        if (button) _subscriptions.push_back(button->Clicked.Subscribe(handler));
    };
    bind(_shortVibrate, OnClickPlayShortVibrateButton);
    bind(_midVibrate, OnClickPlayMidVibrateButton);
    bind(_longVibrate, OnClickPlayLongVibrateButton);
    bind(_playInsertAd, OnClickPlayInsertAdButton);
    bind(_playRewardAd, OnClickPlayRewardAdButton);
    bind(_getNetwork, OnClickGetNetworkButton);
    DebugDeviceInfos();
}

void SDKDebugManager::OnUpdate() {
    // The bar shows that frames are running.
    constexpr float FillPerFrame = 0.001f;
    // An empty bar fills in about 1000 frames, some 17 seconds at 60 frames a second, and then
    // starts again from 0.
    if (_progressFill && (_progressFill->FillAmount += FillPerFrame) >= 1) _progressFill->FillAmount = 0;

    // Asked each frame, since no event handled here reports it. The |= keeps the flag set once it
    // has been true.
    _crashReporter.Ready |= Host::Current().Crashes().IsInitialized();
    // Pointers let the loop read the lamps without copying them. The labels are rewritten every
    // frame, so a flag set by an event shows at the next update.
    for (const Lamp* lamp : {&_crashReporter, &_attribution, &_appAnalytics, &_qrt, &_adMediation, &_rewardAd, &_insertAd, &_banner})
        if (lamp->Label) SetTextState(*lamp->Label, lamp->Ready);
}

void SDKDebugManager::SetSDKState(SDKInitSuccessType type) {
    switch (type) {
        case SDKInitSuccessType::AttributionInitSuccess: _attribution.Ready = true; break;
        // Success of any ad format also proves that the mediation layer is up, so each of the
        // three ad cases lights two lamps: here _adMediation and _rewardAd.
        case SDKInitSuccessType::RewardInitSuccess: _adMediation.Ready = _rewardAd.Ready = true; break;
        case SDKInitSuccessType::InsertInitSuccess: _adMediation.Ready = _insertAd.Ready = true; break;
        case SDKInitSuccessType::BannerInitSuccess: _adMediation.Ready = _banner.Ready = true; break;
    }
}

// There are just two states, so a service that is still starting reads as failed, in red, until
// its flag is set.
void SDKDebugManager::SetTextState(Text& text, bool state) {
    constexpr Color Green{0.12f, 0.65f, 0.05f, 1}, Red{0.65f, 0.05f, 0.07f, 1};
    text.SetText(state ? "成功" : "失败");
    text.Tint = state ? Green : Red;
}

void SDKDebugManager::DebugDeviceInfos() {
    Log::Info("设备ID：{}", DeviceUtils::GetDeviceId());
    Log::Info("设备制造商：{}", DeviceUtils::GetDeviceManu());
    Log::Info("设备品牌：{}", DeviceUtils::GetDeviceBrand());
    Log::Info("设备处理器：{}", DeviceUtils::GetDeviceBoard());
    Log::Info("设备型号：{}", DeviceUtils::GetDeviceModel());
    Log::Info("国家：{}", DeviceUtils::GetCountry());
    Log::Info("是否是平板：{}", ToText(DeviceUtils::GetIsTablet()));
    Log::Info("当前网络类型：{}", DeviceUtils::GetNetwork());
    Log::Info("服务提供商：{}", DeviceUtils::GetProvider());
    Log::Info("设备内存：{}", DeviceUtils::GetDeviceMemory());
    Log::Info("项目发行渠道：{}", DeviceUtils::GetProjectChannelSource());
    Log::Info("系统语言：{}", DeviceUtils::GetSystemLanguage());
}

void SDKDebugManager::OnClickPlayShortVibrateButton() { NativeController::PlayVibrate(VibrateType::Short); }
void SDKDebugManager::OnClickPlayMidVibrateButton() { NativeController::PlayVibrate(VibrateType::Medium); }
void SDKDebugManager::OnClickPlayLongVibrateButton() { NativeController::PlayVibrate(VibrateType::Long); }
void SDKDebugManager::OnClickPlayInsertAdButton() { AdsController::PlayInsertAd(""); }
void SDKDebugManager::OnClickPlayRewardAdButton() { AdsController::PlayRewardAd({}, ""); }
// The answer goes to the log and not to the panel.
void SDKDebugManager::OnClickGetNetworkButton() { Log::Info("{}", NativeController::GetNetwork()); }

}  // namespace rt
