#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace rt {

struct DeviceFacts {
    std::string Id, Maker, Board, Brand, Model, SystemVersion;
    std::string Country, Language;  ///< two-letter codes
    std::string Provider;
    std::string Network;  ///< its kind, or Phone::NoNetwork
    int MemoryMb = 0;
    bool IsTablet = false;
};

/// The app's native side: what only the device's own system can do or tell.
class Phone {
public:
    static constexpr auto NoNetwork = "notReachable";
    static constexpr int NoRepeat = -1;

    virtual ~Phone() = default;

    virtual DeviceFacts Facts() const = 0;
    virtual bool IsNetworkConnected() const = 0;
    virtual bool CanInitAds() const = 0;
    virtual void SetAdPlaying(bool playing) = 0;

    /// The pattern is milliseconds off and on by turns; it repeats from the index `repeat`.
    virtual void Vibrate(std::span<const std::int64_t> pattern, int repeat) = 0;
    /// A length of 0 is a short toast, any other a long one.
    virtual void ShowToast(const std::string& message, int length) = 0;
};

}  // namespace rt
