#pragma once

#include <string>

#include "framework/base/FrameworkComponent.h"
#include "framework/resource/LoadEvents.h"

namespace rt {

/// Adds scenes to the world and takes them away, in a later frame. Each request ends in the success or the failure event
/// of its kind; a failure is logged too.
class SceneComponent : public FrameworkComponent {
public:
    void LoadScene(const std::string& assetName, int priority = 0, Requester userData = nullptr);
    /// The scene's nodes are gone by the time that success is reported.
    void UnloadScene(const std::string& assetName, Requester userData = nullptr);
    bool SceneIsLoaded(const std::string& assetName) const;
};

}  // namespace rt
