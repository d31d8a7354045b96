/*
 * Keeps the tree of nodes: who owns whom, which are active, and where they are. A parent's list,
 * or the world's for roots, owns each node. Activity flows down through `RefreshActive`, which
 * collects the affected components before it runs their hooks. Poses are lazy: setters call
 * `MarkMoved` to flag the node and those below it, and `LocalToWorld` recalculates on the next
 * read. `_deafTo` remembers which notices no component of the node listens to, and `Add` clears
 * it.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/scene/data/Fields.h"

namespace rt {
namespace {

Vec3 DivideOrZero(Vec3 vector, Vec3 by) {
    // An axis scaled to zero has no inverse; 0 keeps infinities out of the poses.
    for (int axis = 0; axis < Vec3::length(); ++axis) vector[axis] = by[axis] == 0 ? 0 : vector[axis] / by[axis];
    return vector;
}

}  // namespace

Node& Node::Create(std::string name, Node* parent) {
    Node& node = CreateAsleep(std::move(name), parent);
    node.Awaken();
    return node;
}

Node& Node::CreateAsleep(std::string name, Node* parent) {
    auto owned = std::make_unique<Node>();
    Node& node = *owned;
    node._name = std::move(name);
    node._parent = parent;
    // Copied once: a later `SetLayer` on the parent does not reach its children.
    node._layer = parent ? parent->_layer : 0;
    node.Siblings().push_back(std::move(owned));
    return node;
}

// Until now the node counts as inactive, so components added to it have not been created. This
// lets a caller fill in their fields before `OnCreate` runs.
void Node::Awaken() {
    _asleep = false;
    RefreshActive();
}

Node& Node::Clone(Node* parent) const {
    std::vector<std::pair<const Object*, Object*>> pairs;
    // The whole tree is copied before any field is, so that the map knows every pair by the time a
    // field refers to another node or component of the tree.
    Node& copy = CloneAsleep(parent, nullptr, pairs);
    const Fields::CloneMap clones(pairs.begin(), pairs.end());
    for (const auto& [source, clone] : pairs) {
        auto* from = dynamic_cast<Component*>(const_cast<Object*>(source));
        auto* to = dynamic_cast<Component*>(clone);
        // Nodes are in the pairs too, for the map's sake; the cast leaves them null and they are
        // skipped here.
        if (from) Fields::Copy([&](Fields& fields) { from->Describe(fields); }, [&](Fields& fields) { to->Describe(fields); }, clones);
    }
    copy.Awaken();
    return copy;
}

Node& Node::CloneAsleep(Node* parent, const Node* copyRoot, std::vector<std::pair<const Object*, Object*>>& pairs) const {
    Node& copy = CreateAsleep(_name, parent);
    // The copy's root alone sleeps. That holds back everything below it, as a node is active only
    // under an active parent, and one `Awaken` then starts them all.
    copy._asleep = !copyRoot;
    copy._tag = _tag;
    copy._layer = _layer;
    copy._activeSelf = _activeSelf;
    copy._localPosition = _localPosition;
    copy._localRotation = _localRotation;
    copy._localScale = _localScale;
    pairs.emplace_back(this, &copy);
    for (const auto& component : _components) {
        Component& clone = copy.Add(component->_factory());
        clone._enabled = component->_enabled;
        pairs.emplace_back(component.get(), &clone);
    }
    if (!copyRoot) copyRoot = &copy;
    for (const auto& child : _children) {
        // A clone may be placed below its own source. It then turns up among these children, and
        // copying it into itself would not end.
        if (child.get() != copyRoot) child->CloneAsleep(&copy, copyRoot, pairs);
    }
    return copy;
}

// Merely puts the node on the world's list; it stays in the tree for now.
void Node::Destroy() { World::Current()._doomedNodes.emplace_back(this); }

std::string Node::Path() const { return _parent ? _parent->Path() + '/' + _name : _name; }

Component& Node::Add(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._node = this;
    // The newcomer has not shown which hooks it leaves empty, so all that was learnt is forgotten.
    // If the node had stopped passing on stay contacts, its components are told below that it
    // listens again.
    const bool wasDeaf = std::exchange(_deafTo, 0) & (Component::IdleInTriggerStay | Component::IdleInCollisionStay);
    added.Create();
    added.UpdateLiveness();
    if (wasDeaf) Tell(NodeChange::Hearing);
    return added;
}

void Node::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

void Node::RefreshActive() {
    // Gathered first, because hooks may change the tree while they run. Two passes let every
    // gathered component go through `Create` before the first `OnEnable`, so components can rely
    // on each other there.
    std::vector<Component*> changed;
    PropagateActive(changed);
    for (Component* component : changed) component->Create();
    for (Component* component : changed) component->UpdateLiveness();
}

void Node::PropagateActive(std::vector<Component*>& changed) {
    const bool active = _activeSelf && !_asleep && (!_parent || _parent->_active);
    // A node whose state stays the same ends the walk: those below depend on it and on their own
    // switches, which have not changed.
    if (std::exchange(_active, active) == active) return;
    for (const auto& component : _components) changed.push_back(component.get());
    for (const auto& child : _children) child->PropagateActive(changed);
}

// The list that owns this node. It follows `_parent`, so removal must happen before that changes
// and insertion after.
std::vector<std::unique_ptr<Node>>& Node::Siblings() const { return _parent ? _parent->_children : World::Current()._roots; }

void Node::SetParent(Node* parent, Keep keep) {
    if (parent == _parent) return;
    // A node counts as within itself, so this also refuses to make it its own parent.
    if (parent && parent->IsWithin(*this)) return Log::Error("Can not put '{}' under '{}', which is below it.", Path(), parent->Path());
    const std::vector<Component*> components = FindAllInChildren<Component>(true);
    if (std::ranges::any_of(components, [](const Component* component) { return component->_ended; })) {
        return Log::Error("Can not move '{}' out of what is being destroyed.", Path());
    }
    // Read while the old parents still apply. This also leaves the node's pose fresh, without
    // which `MarkMoved` below would return at once and tell nobody.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // Ends with the scene of the topmost old ancestor, which must be read before the link to it is
    // cut.
    for (const Node* root = this; root; root = root->_parent) _scene = root->_scene;

    const auto slot = Siblings().begin() + SiblingIndex();
    // Taken out first, since erasing a slot that still owned the node would delete it.
    std::unique_ptr<Node> self = std::move(*slot);
    Siblings().erase(slot);
    _parent = parent;
    Siblings().push_back(std::move(self));
    // The local pose is the same but the world pose is not. It also keeps a fresh node from
    // sitting below a stale parent.
    MarkMoved();

    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of 3 becomes 2 locally; under a parent of 0 it becomes
        // 0.
        SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
    }
    for (Component* component : components) {
        if (component->_created) component->OnParentChanged(keep);
    }
    // The new parent may differ in activity, so enabling and disabling come after
    // `OnParentChanged`.
    RefreshActive();
}

Node* Node::Child(int index) const { return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr; }

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this, &std::unique_ptr<Node>::get) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Rotating moves one node and keeps the others in order. Of A B C D, moving B to 3 gives A C D
    // B, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (_parent && _parent->IsWithin(ancestor)); }

Node* Node::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    const std::string_view step = path.substr(0, path.find('/'));
    // Skips the slash too: "a/b" leaves "b", and "a" leaves an empty path, which finds the node
    // itself.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".") return Find(rest);
    if (step == "..") return _parent ? _parent->Find(rest) : nullptr;
    for (const auto& child : _children) {
        // Siblings may share a name, so the search goes on to the next one if the rest of the path
        // fails below the first.
        if (Node* found = child->_name == step ? child->Find(rest) : nullptr) return found;
    }
    return nullptr;
}

// Tries the whole path from this node, then from each node below it, depth first.
Node* Node::FindDeep(std::string_view path) const {
    Node* found = Find(path);
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) found = (*child)->FindDeep(path);
    return found;
}

// A node that is already stale has told its components, and so have the nodes below it, since a fresh node's parents are fresh.
void Node::MarkMoved() {
    if (std::exchange(_moved, true)) return;
    Tell(NodeChange::Pose);
    for (const auto& child : _children) child->MarkMoved();
}

void Node::Tell(NodeChange change) {
    if (_deafTo & Component::IdleWhenNodeChanges) return;
    bool deaf = true;
    for (const auto& component : _components) {
        // The empty base hook sets the idle bit as it runs, so one call shows whether a class
        // overrides it.
        if (!(component->_idle & Component::IdleWhenNodeChanges)) component->OnNodeChanged(change);
        deaf = deaf && (component->_idle & Component::IdleWhenNodeChanges);
    }
    // A node without components ends up deaf as well, until `Add` clears the flag.
    if (deaf) _deafTo |= Component::IdleWhenNodeChanges;
}

void Node::SetLayer(int layer) {
    if (std::exchange(_layer, layer) != layer) Tell(NodeChange::Layer);
}

void Node::TellStay(Collider& other) { TellStay(&Component::OnTriggerStay, Component::IdleInTriggerStay, other); }

void Node::TellStay(const Collision& collision) { TellStay(&Component::OnCollisionStay, Component::IdleInCollisionStay, collision); }

template <class TContact>
void Node::TellStay(void (Component::*hook)(TContact&), uint8_t idle, TContact& contact) {
    if (_deafTo & idle) return;
    bool deaf = true;
    // Counted, because a hook may add components; a component that is not live has not shown what its class does.
    for (std::size_t index = 0; index < _components.size(); ++index) {
        Component& component = *_components[index];
        if (component.IsLive()) (component.*hook)(contact);
        deaf = deaf && (component._idle & idle);
    }
    if (!deaf) return;
    _deafTo |= idle;
    // Told once: the bit just set makes later contacts return at the top until a component is
    // added.
    Tell(NodeChange::Hearing);
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation) return;
    // Kept at unit length, because the conjugate serves as its inverse in `SetRotation` and
    // `InverseTransformPoint`, and the matrix would otherwise scale as well.
    _localRotation = glm::normalize(rotation);
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

const Mat4& Node::LocalToWorld() const {
    if (std::exchange(_moved, false)) {
        Mat4 local = glm::scale(glm::mat4_cast(_localRotation), _localScale);
        local[3] = Vec4(_localPosition, 1);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        // The parent's field can be read directly, as the line above has just refreshed it.
        _rotation = _parent ? _parent->_rotation * _localRotation : _localRotation;
        ++_poseVersion;
    }
    return _localToWorld;
}

Quat Node::Rotation() const {
    LocalToWorld();
    return _rotation;
}

std::uint32_t Node::PoseVersion() const {
    // The version rises when the pose is recalculated, not when it is set, so several moves
    // between two reads count as one.
    LocalToWorld();
    return _poseVersion;
}

Vec3 Node::WorldScale() const {
    const Mat4& matrix = LocalToWorld();
    // Projecting each column on its rotated axis keeps the sign: a scale of -2 gives -2, where the
    // column's length would give 2.
    return {glm::dot(Vec3(matrix[0]), Right()), glm::dot(Vec3(matrix[1]), Up()), glm::dot(Vec3(matrix[2]), Forward())};
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position); }

void Node::SetRotation(Quat rotation) { SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation); }

// Works from the root down, undoing position, rotation and scale at each node. It reads local
// values alone, so a stale pose does not matter, and an axis scaled to zero yields 0.
Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

}  // namespace rt
