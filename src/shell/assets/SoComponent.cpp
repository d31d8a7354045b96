/*
 * Reports the outcome of configuration asset loads, by event or log.
 */
#include "shell/assets/SoComponent.h"

#include "engine/core/Log.h"

namespace rt {

// The asset must be stored under `path` before this call, since `at` throws for a missing key.
void SoComponent::AnnounceLoaded(const std::string& path, Requester userData) {
    Require<EventComponent>().Fire(LoadSoSuccessEventArgs{path, mLoadedConfigAssetDic.at(path), userData});
}

void SoComponent::LoadDataTableFailureCallback(const std::string& path, const std::string& message) {
    Log::Error("Can not load So '{}' with error message '{}'.", path, message);
}

}  // namespace rt
