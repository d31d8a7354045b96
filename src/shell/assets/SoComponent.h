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
        if (_loadedConfigAssetDic.contains(path)) return Announce(path, userData);
        Require<ResourceComponent>().LoadAsset<T>(
            path, ResourceComponent::DefaultPriority,
            [this, path, userData](std::shared_ptr<T> asset) {
                _loadedConfigAssetDic[path] = std::move(asset);
                Announce(path, userData);
            },
            [path](const std::string& message) { ReportFailure(path, message); });
    }

    /// Null unless a `T` has been loaded from that path. It never loads.
    template <class T>
    std::shared_ptr<T> GetSo(const std::string& path) const {
        const auto found = _loadedConfigAssetDic.find(path);
        return found == _loadedConfigAssetDic.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }

    /// Whoever still holds the asset keeps it.
    void UnloadSo(const std::string& path) { _loadedConfigAssetDic.erase(path); }

private:
    void Announce(const std::string& path, Requester userData);
    static void ReportFailure(const std::string& path, const std::string& message);

    std::map<std::string, std::shared_ptr<Asset>> _loadedConfigAssetDic;
};

}  // namespace rt
