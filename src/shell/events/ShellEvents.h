#pragma once

#include <memory>
#include <string>

#include "engine/scene/data/Asset.h"
#include "framework/resource/LoadEvents.h"

namespace rt {

/// The player has switched modes; the launcher already reports the new one.
struct ChangeGameModeEventArgs {};

/// The player has done what a tutorial step was waiting for.
struct CompleteGameGuideStepMarkEventArgs {
    std::string CompleteMarkTag;
};

enum class GoldCountChangedDirectionEnum { None, Add, Cost };

struct GameGoldCoinChangedEventArgs {
    int ChangedCount = 0;  ///< as passed: a cost of 50 is 50
    GoldCountChangedDirectionEnum ChangedDirType = GoldCountChangedDirectionEnum::None;
};

/// A configuration asset is ready in `SoComponent`.
struct LoadSoSuccessEventArgs {
    std::string SoAssetName;
    std::shared_ptr<Asset> SoData;
    Requester UserData = nullptr;
};

}  // namespace rt
