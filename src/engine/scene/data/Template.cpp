/*
 * Turns JSON into templates and templates into nodes. Loading first merges in the templates that
 * the data names and applies the overrides, so building sees only plain nodes. The builder then
 * works in two passes, first all nodes and components, then the components' fields, because a
 * field may refer to a node that comes later in the data. Loading ends with a trial build that
 * throws on any problem, and `Instantiate` wakes the roots only once everything is filled in.
 */
#include "engine/scene/data/Template.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <nlohmann/json.hpp>

#include "engine/scene/data/Fields.h"
#include "engine/scene/data/Registry.h"

namespace rt {
namespace {

/// Every other key of a node names a component.
constexpr std::string_view NodeKeys[] = {"Name", "Tag", "Layer", "Active", "Position", "Rotation", "Scale", "Repeat", "Children"};

/// The data's twin of `Node::Find`.
Json* FindChild(Json& node, std::string_view path) {
    if (path.empty()) return &node;
    if (!node.contains("Children")) return nullptr;
    const std::string_view step = path.substr(0, path.find('/'));
    for (Json& child : node["Children"]) {
        // For "Arm/Hand" the step is "Arm" and the rest, from index 4, is "Hand". On the last step
        // there is no slash to skip, so `min` keeps the index within the text. When a child has
        // the right name but lacks the rest of the path, its siblings are still tried.
        Json* found = child.value("Name", "") == step ? FindChild(child, path.substr(std::min(step.size() + 1, path.size()))) : nullptr;
        if (found) return found;
    }
    return nullptr;
}

Json* FindDeep(Json& node, std::string_view path) {
    // The path is tried from this node before any child is searched, so a direct match beats a
    // deeper one.
    if (Json* found = FindChild(node, path); found || !node.contains("Children")) return found;
    for (Json& child : node["Children"]) {
        if (Json* found = FindDeep(child, path)) return found;
    }
    return nullptr;
}

/// A file's nodes with the templates they name merged in. It need not be whole: what nests it may fill the gaps.
struct MergedNodes {
    Json Roots = Json::array();

    static std::shared_ptr<MergedNodes> FromJson(const Json& json, const std::string& path) {
        auto merged = std::make_shared<MergedNodes>();
        if (json.is_array()) {
            for (const Json& root : json) merged->Roots.push_back(Resolve(root, path));
        } else {
            merged->Roots.push_back(Resolve(json, path));
            // Looks at the file's own data, so the file's name also replaces a name that came from
            // the template: "Assets/Lamp.json" gives "Lamp".
            if (!json.contains("Name")) merged->Roots[0]["Name"] = std::filesystem::path(path).stem().string();
        }
        if (merged->Roots.empty()) throw AssetError(path, "it has no node");
        return merged;
    }

    /// The node's data laid over that of the template it names, all the way down.
    static Json Resolve(const Json& node, const std::string& path) {
        if (!node.is_object()) throw AssetError(path, "a node must be an object");
        Json resolved = Json::object();
        if (node.contains("Template")) {
            const auto base = Assets::Load<MergedNodes>(node["Template"].get<std::string>());
            if (!base || base->Roots.size() != 1) throw AssetError(path, fmt::format("it needs the template {}", node["Template"].dump()));
            // A copy, because the loaded template is shared with others that name it and is
            // patched below.
            resolved = base->Roots.front();
        }
        // Done without a template too, since this is what resolves the children.
        Patch(resolved, node, path);
        return resolved;
    }

    static void Patch(Json& node, const Json& patch, const std::string& path) {
        for (const auto& [key, value] : patch.items()) {
            if (key == "Template" || key == "Overrides") continue;
            if (key == "Children") {
                // Children are added to those of the template. To change one that is already
                // there, use "Overrides".
                for (const Json& child : value) node[key].push_back(Resolve(child, path));
            } else if (value.is_null()) {
                // Null takes a key away, such as a component that the template has.
                node.erase(key);
            } else if (value.is_object() && node.contains(key) && node[key].is_object()) {
                // Merges level by level: {"Range": 8} over {"Range": 5, "Color": "#FFFFFF"}
                // changes the range and keeps the color. Lists are replaced whole, and a null
                // inside is stored and does not erase.
                node[key].update(value, true);
            } else {
                node[key] = value;
            }
        }
        if (!patch.contains("Overrides")) return;
        // Comes after the loop, so that an override can also reach children that this patch has
        // just added.
        for (const auto& [target, change] : patch["Overrides"].items()) {
            Json* found = FindDeep(node, target);
            if (!found) throw AssetError(path, fmt::format("there is no node '{}' to override", target));
            Patch(*found, change, path);
        }
    }
};

}  // namespace

// Meant for a single build, as the pending components and the problems are not cleared between
// builds. `Build` only gathers problems; `Verify` is what throws them.
class Template::Builder {
public:
    explicit Builder(const Template& source) : _source(source) {}

    std::vector<Node*> Build(Node* parent) {
        std::vector<Node*> roots;
        for (const Json& root : *_source._roots) AddNodes(root, parent, nullptr, roots);
        // Only now does everything exist that a field can refer to.
        for (const Pending& pending : _pending) ReadComponent(pending);
        return roots;
    }

    /// Builds one instance, which never wakes, and throws `AssetError` with all that is wrong with it.
    void Verify() {
        Node workbench;
        Build(&workbench);
        if (!_problems.empty()) throw AssetError(_source._path, fmt::format("{}", fmt::join(_problems, "; ")));
    }

private:
    // The pointers lead into the template's JSON, which must not change until the fields are read.
    struct Pending {
        Component* Target;
        const std::string* Name;
        const Json* Data;
        Node* Scope;
    };
    struct Repeat {
        int Count = 1;
        Vec3 Step{0};

        void Describe(Fields& fields) {
            fields("Count", Count);
            fields("Step", Step);
        }
    };

    void Report(const Node& node, std::string_view problem) {
        // Each copy of a repeated node has the same faults.
        const std::string line = fmt::format("at '{}': {}", node.Path().substr(1), problem);
        if (std::ranges::count(_problems, line) == 0) _problems.push_back(line);
    }

    void AddNodes(const Json& data, Node* parent, Node* scope, std::vector<Node*>& added) {
        Repeat repeat;
        // `Count` starts at 1 and is set by `ReadNode` during the first pass, so one node is made
        // even when the data says 0. With a count of 3 and a step of (2, 0, 0), the copies are
        // shifted by 0, 2 and 4.
        for (int copy = 0; copy < repeat.Count; ++copy) {
            Node& node = Node::CreateAsleep("", parent);
            // Only a root of the instance is marked; nodes below it are not.
            node._asleep = !scope;
            added.push_back(&node);
            ReadNode(data, node, repeat);
            // Must follow `ReadNode`, which would overwrite the shift with the data's position.
            node._localPosition += repeat.Step * static_cast<float>(copy);
            AddComponents(data, node, scope ? *scope : node);
            if (!data.contains("Children")) continue;
            std::vector<Node*> children;
            // The topmost node is the scope for all below it, so each root, and each copy of one,
            // keeps its references to itself. The list of children is not passed on.
            for (const Json& child : data["Children"]) AddNodes(child, &node, scope ? scope : &node, children);
        }
    }

    void ReadNode(const Json& data, Node& node, Repeat& repeat) {
        // Unknown keys are allowed because component names stand in the same object;
        // `AddComponents` checks those.
        Fields::Context context{.AllowUnknownKeys = true};
        Fields::ReadObject(data, context, "", [&](Fields& fields) {
            LayerMask layer = LayerMask::Of({node._layer});
            fields("Name", node._name);
            fields("Tag", node._tag);
            fields("Layer", layer);
            fields("Active", node._activeSelf);
            fields("Position", node._localPosition);
            fields("Rotation", node._localRotation);
            fields("Scale", node._localScale);
            fields("Repeat", repeat);
            // The layer is read as a mask to share its spelling, and the lowest set bit becomes
            // the index. An empty mask counts to the full width of the bits, which the remainder
            // brings back into range.
            node._layer = std::countr_zero(layer.Bits) % Layers::Count;
        });
        for (const std::string& problem : context.Problems) Report(node, problem);
    }

    void AddComponents(const Json& data, Node& node, Node& scope) {
        for (auto member = data.begin(); member != data.end(); ++member) {
            // "Template" and "Overrides" need no entry in the list, as `Patch` never copies them.
            if (std::ranges::count(NodeKeys, member.key()) > 0) continue;
            const auto add = [&](const Json& fields) {
                auto component = Registry::MakeComponent(member.key());
                if (!component) return Report(node, fmt::format("no component is registered as '{}'", member.key()));
                _pending.push_back({&node.Add(std::move(component)), &member.key(), &fields, &scope});
            };
            if (member->is_array()) {
                // A list gives the node several components of the same class, one for each entry.
                std::for_each(member->begin(), member->end(), add);
            } else {
                add(*member);
            }
        }
    }

    void ReadComponent(const Pending& pending) {
        Fields::Context context{.Source = _source._path};
        context.Origin = &pending.Target->GetNode();
        context.Scope = pending.Scope;
        // The map belongs to the template, so what the trial build makes from inline data is used
        // again by later instances.
        context.Inlined = &_source._inlineAssets;
        Fields::ReadObject(*pending.Data, context, *pending.Name + '.', [&](Fields& fields) {
            // A component is enabled unless the data says otherwise, and this is settled before
            // its own fields are read.
            bool enabled = true;
            fields("Enabled", enabled);
            pending.Target->SetEnabled(enabled);
            pending.Target->Describe(fields);
        });
        for (const std::string& problem : context.Problems) Report(*context.Origin, problem);
    }

    const Template& _source;
    std::vector<Pending> _pending;
    std::vector<std::string> _problems;
};

std::shared_ptr<Template> Template::FromJson(const Json& json, const std::string& path) {
    auto result = std::make_shared<Template>();
    result->_path = path;
    // Must be set before `Verify`, which builds from it. Moving is possible because this merge was
    // made here and is not the shared one that `Assets::Load` keeps.
    result->_roots = std::make_shared<Json>(std::move(MergedNodes::FromJson(json, path)->Roots));
    Builder(*result).Verify();
    return result;
}

std::vector<Node*> Template::Build(Node* parent) const { return Builder(*this).Build(parent); }

Node& Template::Instantiate(Node* parent) const {
    const std::vector<Node*> roots = Build(parent);
    for (Node* root : roots) root->Awaken();
    // There is always a first root: loading refuses a file without nodes, and each entry makes at
    // least one.
    return *roots.front();
}

}  // namespace rt
