#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace rt {

class Tween;

/// What stays the same when a node gets another parent.
enum class Keep { WorldPose, LocalPose };
/// How a rotation tween gets to its angles.
enum class Turn { ShortWay, FullAngles };

/// A named pose in the tree of the world. It owns its children and its components.
class Node final : public Object {
public:
    /// A root belongs to no scene and outlasts them all.
    static Node& Create(std::string name, Node* parent = nullptr);
    /// A copy of the whole subtree, with the references inside it pointing at the copies. It keeps the local pose.
    Node& Clone(Node* parent) const;
    /// Takes effect at the end of the frame.
    void Destroy();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// The names from its root down, for messages.
    std::string Path() const;

    /// It and everything above it are switched on.
    bool IsActive() const { return _active; }
    bool IsActiveSelf() const { return _activeSelf; }
    /// Runs the hooks of the whole subtree before returning.
    void SetActive(bool active);

    // The tree. Adding or moving a child invalidates a loop over `Children()`; destroying one does not.
    Node* Parent() const { return _parent; }
    void SetParent(Node* parent, Keep keep = Keep::WorldPose);
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Null when out of range.
    Node* Child(int index) const;
    int SiblingIndex() const;
    /// Clamped to the range.
    void SetSiblingIndex(int index);
    /// It is that node or lies below it.
    bool IsWithin(const Node& ancestor) const;
    /// By a relative path such as "Window/Title", with "." and ".."; inactive nodes count.
    Node* Find(std::string_view path) const;
    /// The same from here, and else from each child's subtree in order.
    Node* FindDeep(std::string_view path) const;

    // The pose. What is not called local is in world space.
    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalX(float x) { SetLocalPosition({x, _localPosition.y, _localPosition.z}); }
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    /// Exact unless a turned node lies under an unevenly scaled one.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    /// Euler degrees about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * FromEuler(degrees)); }
    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis of scale zero gives zero.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Differs from the last reading whenever the world pose may have changed since.
    std::uint32_t PoseVersion() const;

    // Components. Searches match base classes, include the node itself and go depth first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// On an active node its `OnCreate` and `OnEnable` run before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(Component::Make<T>()));
    }
    template <class T>
    T& GetOrAdd() {
        T* component = Get<T>();
        return component ? *component : Add<T>();
    }
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T* FindInParents() const {
        T* component = Get<T>();
        return component || !_parent ? component : _parent->FindInParents<T>();
    }
    template <class T>
    T* FindInChildren(bool includeInactive = false) const {
        T* component = Get<T>();
        for (auto child = _children.begin(); !component && child != _children.end(); ++child) {
            if (includeInactive || (*child)->_activeSelf) component = (*child)->template FindInChildren<T>(includeInactive);
        }
        return component;
    }
    template <class T>
    std::vector<T*> FindAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Collect(found, includeInactive);
        return found;
    }

    // A touch that lasts, told to the live components in order. Once the classes of all its components have shown that they leave
    // the hook empty, the node is not told again until a component is added.
    void TellStay(Collider& other);
    void TellStay(const Collision& collision);
    /// Whether telling it of a lasting touch, of triggers or else of collisions, may reach a hook.
    bool HearsStay(bool ofTriggers) const {
        return !(_deafTo & (ofTriggers ? Component::IdleInTriggerStay : Component::IdleInCollisionStay));
    }

    // Tweens that die with the node; include Tween.h to use them. Angles are Euler degrees.
    Tween TweenPosition(Vec3 to, float seconds);
    Tween TweenLocalPosition(Vec3 to, float seconds);
    Tween TweenLocalX(float to, float seconds);
    Tween TweenLocalY(float to, float seconds);
    Tween TweenLocalZ(float to, float seconds);
    Tween TweenRotation(Vec3 to, float seconds);
    Tween TweenLocalRotation(Vec3 to, float seconds, Turn turn = Turn::ShortWay);
    Tween TweenScale(Vec3 to, float seconds);
    Tween TweenScale(float to, float seconds);
    Tween TweenScaleX(float to, float seconds);
    /// To a world position in `jumps` arcs of that height.
    Tween TweenJump(Vec3 to, float height, int jumps, float seconds);
    /// These two swing about the start value, dying away, and end on it.
    Tween PunchScale(Vec3 punch, float seconds, int swings = 4);
    Tween ShakePosition(Vec3 strength, float seconds, int swings = 10);
    /// Kills the tweens and sequences whose owner is this node.
    void KillTweens();

private:
    friend class Template;
    friend class World;

    /// Joins the tree asleep: inactive until `Awaken`, whatever its own switch says.
    static Node& CreateAsleep(std::string name, Node* parent);
    void Awaken();
    Node& CloneAsleep(Node* parent, const Node* copyRoot, std::vector<std::pair<const Object*, Object*>>& pairs) const;
    Component& Add(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<Node>>& Siblings() const;
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& changed);
    void MarkMoved();
    void Tell(NodeChange change);
    template <class TContact>
    void TellStay(void (Component::*hook)(TContact&), uint8_t idle, TContact& contact);

    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive) const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const auto& child : _children) {
            if (includeInactive || child->_activeSelf) child->Collect(found, includeInactive);
        }
    }

    std::string _name;
    std::string _tag;
    std::string _scene;  ///< of a root: the path of the scene that it goes with
    bool _activeSelf = true;
    bool _active = false;
    bool _asleep = true;

    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition{0};
    Quat _localRotation = NoRotation;
    Vec3 _localScale{1};
    // Drawing reads these of every drawable's node for each camera, so they are kept together.
    int _layer = 0;
    mutable bool _moved = true;  ///< the two below are stale, here and all the way down
    std::uint8_t _deafTo = 0;    ///< the stay hooks and the notice of changes that all its components leave empty
    mutable Mat4 _localToWorld{1};
    mutable Quat _rotation = NoRotation;
    mutable std::uint32_t _poseVersion = 0;
};

template <class T>
T* Component::Get() const {
    return _node->Get<T>();
}

template <class T>
T* Component::FindInParents() const {
    return _node->FindInParents<T>();
}

template <class T>
T* Component::FindInChildren(bool includeInactive) const {
    return _node->FindInChildren<T>(includeInactive);
}

}  // namespace rt
