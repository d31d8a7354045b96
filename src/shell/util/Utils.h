#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/World.h"

namespace rt {

/// Adds components to nodes found by name: below `rootGo` when it is given, else among all active nodes.
struct Utils {
    /// Null when there is no such node.
    template <class T>
    static T* AddComponentToSingleGoInScene(std::string_view name, const Node* rootGo = nullptr) {
        Node* node = Find(name, rootGo);
        return node ? &node->Add<T>() : nullptr;
    }

    /// To each child of the named node.
    template <class T>
    static std::vector<T*> AddComponentToGrounpGoInScene(std::string_view rootName, const Node* rootGo = nullptr) {
        const Node* root = Find(rootName, rootGo);
        return root ? AddComponetToChildren<T>(*root) : std::vector<T*>();
    }

    template <class T>
    static std::vector<T*> AddComponetToChildren(const Node& root) {
        std::vector<T*> added;
        for (int index = 0; index < root.ChildCount(); ++index) added.push_back(&root.Child(index)->Add<T>());
        return added;
    }

private:
    static Node* Find(std::string_view name, const Node* rootGo) { return rootGo ? rootGo->Find(name) : World::Current().FindByName(name); }
};

}  // namespace rt
