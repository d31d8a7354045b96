#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace rt {

/// Base of what is handed to an entity when it is shown.
class EntityData {
public:
    virtual ~EntityData() = default;
};

/// An entity: the component that `EntityComponent` adds to the root of a template's instance, and through which it
/// shows, hides and attaches that instance. A hidden entity may be shown again under another id, so `OnShow` must
/// set up, and `OnHide` undo, everything that belongs to one showing.
class EntityLogic : public Component {
public:
    int Id() const { return _id; }
    const std::string& EntityAssetName() const { return _assetName; }
    /// True from `OnShow` until hiding begins.
    bool IsShown() const { return _shown; }
    /// The entity that this one is attached to, if any.
    EntityLogic* ParentEntity() const { return _parent.Get(); }

    /// The data of the latest showing, already in `OnInit`; null when it is of another class.
    template <class TData>
    std::shared_ptr<TData> DataAs() const {
        return std::dynamic_pointer_cast<TData>(_showData);
    }

protected:
    /// Once for each instance, before its first `OnShow`.
    virtual void OnInit() {}
    /// The node is active by now.
    virtual void OnShow() {}
    /// What was attached has been hidden already; the node is deactivated afterwards.
    virtual void OnHide(bool /*isShutdown*/) {}
    /// After `OnHide`, when the instance goes back to its pool or is destroyed.
    virtual void OnRecycle() {}
    /// Every frame while shown, with the frame's scaled and unscaled seconds.
    virtual void OnEntityUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

    /// On the parent, then on the child, whose node is under `parentNode` by then.
    virtual void OnAttached(EntityLogic& /*child*/, Node& /*parentNode*/, const std::any& /*userData*/) {}
    virtual void OnAttachTo(EntityLogic& /*parent*/, Node& /*parentNode*/, const std::any& /*userData*/) {}
    virtual void OnDetached(EntityLogic& /*child*/) {}
    virtual void OnDetachFrom(EntityLogic& /*parent*/) {}

private:
    friend class EntityComponent;

    int _id = 0;
    bool _shown = false;
    std::string _assetName;
    std::string _poolKey;  ///< empty in a group that does not pool
    std::shared_ptr<EntityData> _showData;
    Handle<Node> _groupRoot;
    Handle<EntityLogic> _parent;
    std::vector<Handle<EntityLogic>> _children;
};

}  // namespace rt
