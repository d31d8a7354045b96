/*
 * Declares a panel that keeps a ready flag and a label for each of eight services. Events set the
 * flags through SetSDKState, and OnUpdate carries them to the labels with SetTextState.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "sdk/SdkEvents.h"

namespace rt {

class Button;
class Image;
class Text;

/// A developer's panel: which services have reported ready since it appeared, and buttons that try them.
class SDKDebugManager final : public Component {
public:
    void SetSDKState(SDKInitSuccessType type);
    static void SetTextState(Text& text, bool state);
    static void DebugDeviceInfos();

    // Static, so that OnStart can pass them as plain function pointers.
    static void OnClickPlayShortVibrateButton();
    static void OnClickPlayMidVibrateButton();
    static void OnClickPlayLongVibrateButton();
    static void OnClickPlayInsertAdButton();
    static void OnClickPlayRewardAdButton();
    static void OnClickGetNetworkButton();

    void Describe(Fields& fields) override;

private:
    // The flag is kept apart from the label, so readiness is recorded even where the panel has no
    // label for it.
    struct Lamp {
        Handle<Text> Label;
        bool Ready = false;
    };

    void OnStart() override;
    void OnUpdate() override;

    Lamp _crashReporter, _attribution, _appAnalytics, _qrt, _adMediation, _rewardAd, _insertAd, _banner;
    Handle<Image> _progressFill;
    Handle<Button> _shortVibrate, _midVibrate, _longVibrate, _playInsertAd, _playRewardAd, _getNetwork;
    std::vector<Subscription> _subscriptions;
};

}  // namespace rt
