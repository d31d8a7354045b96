#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "host/services/Mediation.h"

namespace rt {

class Node;

/// What the stand-ins draw over the game: the full-screen ad, the banner and the toast. Each is a template in
/// Assets/Host/ that exists only while it shows.
class HostScreen {
public:
    /// Covers the game and holds it still. False when the ad can not be made.
    bool OpenAd();
    void CloseAd();
    bool IsAdOpen() const { return static_cast<bool>(_ad); }
    bool WasCloseTapped() const { return _closeTapped; }
    /// Makes the open ad show how long it is until the reward.
    void SetCountdown(float secondsLeft, float totalSeconds);

    void ShowBanner(BannerSize size);
    void HideBanner();

    /// Takes the place of the toast before it.
    void ShowToast(const std::string& message, float seconds);
    void Update(float realSeconds);

private:
    Handle<Node> _ad, _banner, _toast;
    Subscription _closeButton;
    bool _closeTapped = false;
    float _toastAge = 0, _toastSeconds = 0;
};

}  // namespace rt
