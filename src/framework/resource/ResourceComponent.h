#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/data/Assets.h"
#include "framework/base/FrameworkComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/LoadEvents.h"

namespace rt {

enum class ResourceMode { Unspecified, Package };

/// The one queue through which everything is loaded. A request never completes inside the call that made it, but in
/// this component's next update: higher priorities first, equal ones in the order of asking.
class ResourceComponent : public FrameworkComponent {
public:
    static constexpr int DefaultPriority = 0;

    ResourceMode Mode = ResourceMode::Package;
    /// Which of an asset's language variants is wanted.
    std::string CurrentVariant;

    void Describe(Fields& fields) override;

    /// Makes the packaged resources ready; assets are plain files, so this only takes its turn in the queue.
    void InitResources(std::function<void()> onComplete) { Enqueue(DefaultPriority, std::move(onComplete)); }

    /// The callbacks may outlive their caller: capture a `Handle`, not `this`, unless the caller lives for the whole run.
    /// Assets are shared, so there is no unloading: drop the pointer.
    template <class TAsset>
    void LoadAsset(const std::string& assetName, int priority, std::function<void(std::shared_ptr<TAsset>)> onSuccess,
                   std::function<void(const std::string& errorMessage)> onFailure = {}) {
        Enqueue(priority, [=, this] {
            if (auto asset = Assets::Load<TAsset>(assetName)) return onSuccess(std::move(asset));
            LoadFailed.Emit(assetName);
            if (onFailure) onFailure(std::string(UnreadableMessage));
        });
    }

    /// Hands a text asset to `parse`, which returns an error message or nothing, and queues the event of the outcome.
    template <class TSuccessEvent, class TFailureEvent>
    void ReadData(const std::string& assetName, int priority, Requester userData, std::function<std::string(std::string_view)> parse) {
        Enqueue(priority, [=, this] {
            const std::optional<std::string> text = Assets::ReadText(assetName);
            const std::string error = text ? parse(*text) : std::string(UnreadableMessage);
            if (error.empty()) return Require<EventComponent>().Fire(TSuccessEvent{{assetName, userData}});
            LoadFailed.Emit(assetName);
            Require<EventComponent>().Fire(TFailureEvent{{assetName, error, userData}});
        });
    }

    void Enqueue(int priority, std::function<void()> load) { _queue.push_back({priority, std::move(load)}); }

    /// Raised with the path of every asset, table, dictionary or scene that fails, for whoever tells the player.
    Signal<const std::string&> LoadFailed;

private:
    static constexpr std::string_view UnreadableMessage = "the file is missing or unreadable";

    struct Request {
        int Priority;
        std::function<void()> Load;
    };

    void OnUpdate() override;

    std::vector<Request> _queue;
};

}  // namespace rt
