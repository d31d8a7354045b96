#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"

namespace rt {

class Collider;
class Fields;
class Node;
struct Collision;
enum class Keep;

/// What a node tells its components of.
enum class NodeChange {
    Pose,     ///< it, or one above it, has moved since its pose was last read; told once until it is read again
    Layer,    ///< its own layer
    Hearing,  ///< the stay hooks that its components may fill
};

/// One behaviour of a node, which owns it. The hooks are empty here, so a subclass need not call them; the three updates must not
/// be called, since they note that a class leaves them empty, and the world passes such a component by from then on.
class Component : public Object {
public:
    using Factory = std::unique_ptr<Component> (*)();

    template <class T>
    static std::unique_ptr<Component> Make() {
        auto component = std::make_unique<T>();
        static_cast<Component&>(*component)._factory = Make<T>;
        return component;
    }

    /// Names the members that data may set and that a clone copies.
    virtual void Describe(Fields& /*fields*/) {}

    /// Not yet in the constructor.
    Node& GetNode() const { return *_node; }

    /// Its own switch.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active node: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return _live; }

    /// Removes it from its node at the end of the frame.
    void Destroy();

    /// Runs the routine's first stretch before returning. It ends when the node is deactivated, and does not start on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// After scaled seconds, and never in this frame. It survives deactivation and `StopAllRoutines`, and dies with the component.
    RoutineHandle CallLater(float seconds, std::function<void()> action);

    // Shorthands for the node's searches; include Node.h to use them.
    template <class T>
    T* Get() const;
    template <class T>
    T* FindInParents() const;
    template <class T>
    T* FindInChildren(bool includeInactive = false) const;

    // Physics reports these to the collider's node and to its body's. Overrides of the stay hooks, like those of the updates,
    // do not call these.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) { _idle |= IdleInTriggerStay; }
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) { _idle |= IdleInCollisionStay; }
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    /// Once, when its node is first active, even if it is disabled. Its fields are read and the whole instance exists by now.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update or fixed step.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() { _idle |= IdleInFixedUpdate; }
    virtual void OnUpdate() { _idle |= IdleInUpdate; }
    virtual void OnLateUpdate() { _idle |= IdleInLateUpdate; }
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Whatever dies together with it still exists.
    virtual void OnDestroy() {}
    /// Its node, or one above it, has been given another parent.
    virtual void OnParentChanged(Keep /*keep*/) {}
    /// Must not change the node's components; overrides do not call this one.
    virtual void OnNodeChanged(NodeChange /*change*/) { _idle |= IdleWhenNodeChanges; }
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class World;

    enum Idle : uint8_t {
        IdleInFixedUpdate = 1,
        IdleInUpdate = 2,
        IdleInLateUpdate = 4,
        IdleInTriggerStay = 8,
        IdleInCollisionStay = 16,
        IdleWhenNodeChanges = 32
    };

    void Create();
    void UpdateLiveness();

    Node* _node = nullptr;
    Factory _factory = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _live = false;
    bool _hasRoutines = false;
    bool _ended = false;
    uint8_t _idle = 0;  ///< the updates and stay hooks that its class leaves empty, as far as they have been called
};

}  // namespace rt
