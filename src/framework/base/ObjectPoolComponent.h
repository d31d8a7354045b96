#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/base/FrameworkComponent.h"

namespace rt {

/// Keeps inactive nodes for reuse, sorted by a key of the user's choosing. Hidden entities and closed forms wait here.
class ObjectPoolComponent : public FrameworkComponent {
public:
    /// The node that has waited longest under the key, still inactive; null when there is none.
    Node* Spawn(const std::string& key);
    /// Takes an inactive node. It is not handed out again in this frame, while its last user may still be looking at it.
    void Unspawn(const std::string& key, Node& node);
    /// Destroys every waiting node.
    void ReleaseAllUnused();

private:
    struct Idle {
        Handle<Node> Instance;
        std::int64_t SinceFrame = 0;
    };

    std::map<std::string, std::vector<Idle>> _idle;
};

}  // namespace rt
