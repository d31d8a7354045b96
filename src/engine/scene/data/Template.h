#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/text/Json.h"

namespace rt {

class Node;

/// A tree of nodes as data (docs/engine.md), to be instantiated any number of times. A scene is one whose data is a list of roots.
class Template {
public:
    static std::shared_ptr<Template> FromJson(const Json& json, const std::string& path);

    /// The instance is complete before any of its hooks runs, and they have all run when this returns.
    Node& Instantiate(Node* parent = nullptr) const;

private:
    friend class World;
    class Builder;

    /// Each root becomes a child of the parent, all of them still asleep.
    std::vector<Node*> Build(Node* parent) const;

    std::string _path;
    std::shared_ptr<const Json> _roots;  ///< a list, with nested templates and overrides already merged in
    mutable std::map<const Json*, std::shared_ptr<void>> _inlineAssets;
};

}  // namespace rt
