/*
 * Turns scene loads and unloads into requests on the resource queue and reports each outcome as a
 * queued event. A load takes one request, while a successful unload takes two, so that its event
 * comes an update later.
 */
#include "framework/resource/SceneComponent.h"

#include "engine/core/Log.h"
#include "engine/render/model/Model.h"
#include "engine/scene/World.h"
#include "framework/resource/ResourceComponent.h"

namespace rt {

void SceneComponent::LoadScene(const std::string& assetName, int priority, Requester userData) {
    Require<ResourceComponent>().Enqueue(priority, [=] {
        auto& events = Require<EventComponent>();
        if (!World::Current().LoadScene(assetName)) {
            Require<ResourceComponent>().LoadFailed.Emit(assetName);
            return events.Fire(LoadSceneFailureEventArgs{{assetName, "the scene could not be loaded", userData}});
        }
        // The load is done in one step, so progress is reported once, as 1, just ahead of the
        // success event.
        events.Fire(LoadSceneUpdateEventArgs{assetName, 1, userData});
        events.Fire(LoadSceneSuccessEventArgs{{assetName, userData}});
    });
}

void SceneComponent::UnloadScene(const std::string& assetName, Requester userData) {
    auto& resources = Require<ResourceComponent>();
    resources.Enqueue(ResourceComponent::DefaultPriority, [=, this, &resources] {
        // Checked when the request runs, not when it was made, so a scene whose load ran earlier
        // in the same update counts as loaded.
        if (!SceneIsLoaded(assetName)) {
            Log::Warning("Can not unload the scene '{}', which is not loaded.", assetName);
            return Require<EventComponent>().Fire(UnloadSceneFailureEventArgs{{assetName, "the scene is not loaded", userData}});
        }
        World::Current().UnloadScene(assetName);
        Model::ReleaseMeshes();
        // The queue being run was already taken out, so this request waits for the resource
        // component's next update, and the event is fired only then.
        resources.Enqueue(ResourceComponent::DefaultPriority, [=] {
            Require<EventComponent>().Fire(UnloadSceneSuccessEventArgs{{assetName, userData}});
        });
    });
}

bool SceneComponent::SceneIsLoaded(const std::string& assetName) const { return World::Current().IsSceneLoaded(assetName); }

}  // namespace rt
