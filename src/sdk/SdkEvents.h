#pragma once

// The keys under which the services speak on the EventCenter.

namespace rt {

/// Broadcast without an argument.
enum class AdsEvent { AdCountChanged };

/// Broadcast with an SDKInitSuccessType.
enum class SDKInitType { InitSuccess };

enum class SDKInitSuccessType {
    AttributionInitSuccess = 0,
    RewardInitSuccess = 2,
    InsertInitSuccess = 3,
    BannerInitSuccess = 4,
};

}  // namespace rt
