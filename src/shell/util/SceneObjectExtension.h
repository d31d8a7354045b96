#pragma once

#include <string_view>

#include "engine/scene/World.h"

namespace rt {

struct SceneObjectExtension {
    /// By name or path below `parent`: a direct match first, then each child's subtree in order.
    static Node* FindChildByChild(const Node& parent, std::string_view name) { return parent.FindDeep(name); }

    /// True only for a handle that was never set; one whose target has died does not count.
    template <class T>
    static bool IsSimpleNull(const Handle<T>& handle) {
        return !handle && !handle.WasDestroyed();
    }

    static void SetLayerRecursively(Node& node, int layer) {
        node.SetLayer(layer);
        for (const auto& child : node.Children()) SetLayerRecursively(*child, layer);
    }
};

}  // namespace rt
