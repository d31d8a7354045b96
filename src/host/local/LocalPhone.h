#pragma once

#include "host/EventJournal.h"
#include "host/HostSettings.h"
#include "host/screen/HostScreen.h"
#include "host/services/Phone.h"

namespace rt {

/// The device that the host settings describe. It draws its toasts, and journals its vibrations.
class LocalPhone final : public Phone {
public:
    LocalPhone(const HostSettings& settings, EventJournal& journal, HostScreen& screen)
        : _settings(settings), _journal(journal), _screen(screen) {}

    DeviceFacts Facts() const override;
    bool IsNetworkConnected() const override { return _settings.Online; }
    bool CanInitAds() const override { return _settings.CanInitAds; }
    void SetAdPlaying(bool playing) override;
    void Vibrate(std::span<const std::int64_t> pattern, int repeat) override;
    void ShowToast(const std::string& message, int length) override;

private:
    const HostSettings& _settings;
    EventJournal& _journal;
    HostScreen& _screen;
};

}  // namespace rt
