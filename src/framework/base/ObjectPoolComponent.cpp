/*
 * Parks nodes per key in the order they arrive, so the front of a list is the one that has waited
 * longest.
 */
#include "framework/base/ObjectPoolComponent.h"

#include "engine/core/runtime/Time.h"
#include "engine/scene/Node.h"

namespace rt {

Node* ObjectPoolComponent::Spawn(const std::string& key) {
    std::vector<Idle>& waiting = _idle[key];
    std::erase_if(waiting, [](const Idle& idle) { return !idle.Instance; });
    // Looking at the front is enough: later entries arrived no earlier, so if it waits since this
    // frame, they all do.
    if (waiting.empty() || waiting.front().SinceFrame == Time::Frame()) return nullptr;
    Node* node = waiting.front().Instance.Get();
    waiting.erase(waiting.begin());
    return node;
}

void ObjectPoolComponent::Unspawn(const std::string& key, Node& node) { _idle[key].push_back({&node, Time::Frame()}); }

void ObjectPoolComponent::ReleaseAllUnused() {
    for (const auto& [key, waiting] : std::exchange(_idle, {})) {
        for (const Idle& idle : waiting) {
            if (idle.Instance) idle.Instance->Destroy();
        }
    }
}

}  // namespace rt
