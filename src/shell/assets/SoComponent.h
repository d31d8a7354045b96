#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/resource/ResourceComponent.h"
#include "shell/events/ShellEvents.h"

namespace rt {

/// Loads configuration assets and keeps them, by path, until they are unloaded.
class SoComponent : public FrameworkComponent {
public:
    /// Ends in a queued `LoadSoSuccessEventArgs`, also for an asset that is here already. A failure is only logged.
    template <class T>
    void LoadSo(const std::string& path, Requester userData) {
        if (mLoadedConfigAssetDic.contains(path)) return AnnounceLoaded(path, userData);
        Require<ResourceComponent>().LoadAsset<T>(
            path, ResourceComponent::DefaultPriority,
            [this, path, userData](std::shared_ptr<T> asset) {
                mLoadedConfigAssetDic[path] = std::move(asset);
                AnnounceLoaded(path, userData);
            },
            [path](const std::string& message) { LoadDataTableFailureCallback(path, message); });
    }

    /// Null unless a `T` has been loaded from that path. It never loads.
    template <class T>
    std::shared_ptr<T> GetSo(const std::string& path) const {
        const auto found = mLoadedConfigAssetDic.find(path);
        return found == mLoadedConfigAssetDic.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }

    /// Whoever still holds the asset keeps it.
    void UnloadSo(const std::string& path) { mLoadedConfigAssetDic.erase(path); }

private:
    void AnnounceLoaded(const std::string& path, Requester userData);
    static void LoadDataTableFailureCallback(const std::string& path, const std::string& message);

    std::map<std::string, std::shared_ptr<Asset>> mLoadedConfigAssetDic;
};

}  // namespace rt
