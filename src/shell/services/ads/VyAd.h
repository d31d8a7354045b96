#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace rt {

enum class VyAdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner, Splash, Native };
enum class VyAdAction { Undefined, Click, Show, Close, Load };
enum class VyAdPlace { Bottom, Top };

/// How an ad of an `ADHelperBase` provider went.
struct VyAdResult {
    static constexpr int CodeSuccess = 0, CodeFail = -1, CodeNotReady = -1000;

    int Code = CodeSuccess;
    std::string Msg;
    int Tag = 0;
    std::string Scene;
};

using ADResultCallback = std::function<void(const VyAdResult&)>;

/// What a provider calls back. Fewer callbacks fill the set from its end: one is the close alone, two are click and close.
struct AdResultCallbacks {
    ADResultCallback OnLoadCallback, OnShowCallback, OnClickCallback, OnCloseCallback;

    AdResultCallbacks() = default;
    explicit AdResultCallbacks(ADResultCallback close) : OnCloseCallback(std::move(close)) {}
    AdResultCallbacks(ADResultCallback click, ADResultCallback close)
        : OnClickCallback(std::move(click)), OnCloseCallback(std::move(close)) {}
    AdResultCallbacks(ADResultCallback show, ADResultCallback click, ADResultCallback close)
        : OnShowCallback(std::move(show)), OnClickCallback(std::move(click)), OnCloseCallback(std::move(close)) {}
    AdResultCallbacks(ADResultCallback load, ADResultCallback show, ADResultCallback click, ADResultCallback close)
        : OnLoadCallback(std::move(load)),
          OnShowCallback(std::move(show)),
          OnClickCallback(std::move(click)),
          OnCloseCallback(std::move(close)) {}
};

/// An ad of a provider has been loaded, shown, clicked or closed.
struct VyAdEvent {
    static inline std::string HelperAlias;  ///< the provider's `Alias`

    VyAdType Type = VyAdType::Undefined;
    VyAdAction Action = VyAdAction::Undefined;
    std::optional<VyAdResult> Result;
    std::string AdScene;

    /// Leaves the scene, as a pooled event would.
    void Clear() {
        Type = VyAdType::Undefined;
        Action = VyAdAction::Undefined;
        Result.reset();
    }
};

}  // namespace rt
