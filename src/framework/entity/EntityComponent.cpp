/*
 * Takes entities from request to shown to hidden. Show puts a request in _loading and queues it;
 * Complete later takes a pooled node or a new instance, fills in its logic and adds it to _shown.
 * HideEntity undoes this, children first, and pools or destroys the node. An id is in at most one
 * of the two collections, and the flag _shown on the logic is cleared before any callback of
 * hiding runs.
 */
#include "framework/entity/EntityComponent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/scene/data/Fields.h"
#include "engine/scene/data/Template.h"
#include "framework/base/ObjectPoolComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"

namespace rt {

void EntityComponent::Group::Describe(Fields& fields) {
    fields("Name", Name);
    fields("Pooled", Pooled);
}

void EntityComponent::Describe(Fields& fields) { fields("Groups", _groups); }

void EntityComponent::OnCreate() {
    for (Group& group : _groups) group.Root = &Node::Create(group.Name, &GetNode());
}

void EntityComponent::OnUpdate() {
    // The loop runs over a copy, because an update may show or hide entities. One hidden by an
    // earlier update is skipped through its flag, and one shown meanwhile waits for the next
    // frame.
    for (const Handle<EntityLogic>& entity : GetAllLoadedEntities()) {
        if (entity && entity->_shown) entity->OnEntityUpdate(Time::Delta(), Time::UnscaledDelta());
    }
}

void EntityComponent::Show(Request request, int priority) {
    if (HasEntity(request.EntityId) || IsLoadingEntity(request.EntityId)) return Fail(request, "the id is in use");
    const auto pending = std::make_shared<Request>(std::move(request));
    // The map holds the only lasting reference, and the queued job just a weak one. Erasing the
    // entry is therefore all it takes to cancel.
    _loading.emplace(pending->EntityId, pending);
    // Cancelling is forgetting the request.
    Require<ResourceComponent>().Enqueue(priority, [this, wanted = std::weak_ptr(pending)] {
        if (const auto due = wanted.lock()) {
            // The local `due` keeps the request alive after the map lets go of it, until Complete
            // returns.
            _loading.erase(due->EntityId);
            Complete(*due);
        }
    });
}

void EntityComponent::Complete(const Request& request) {
    const auto group = std::ranges::find(_groups, request.GroupName, &Group::Name);
    if (group == _groups.end()) return Fail(request, fmt::format("there is no entity group '{}'", request.GroupName));

    // The logic type is part of the key, so a reused node already carries the logic asked for. An
    // empty key means not pooled, and HideEntity relies on that.
    const std::string poolKey = group->Pooled ? fmt::format("{}|{}|{}", group->Name, request.AssetName, request.LogicType.name()) : "";
    Node* node = group->Pooled ? Require<ObjectPoolComponent>().Spawn(poolKey) : nullptr;
    const bool isNew = !node;
    if (isNew) {
        const auto source = Assets::Load<Template>(request.AssetName);
        if (!source) return Fail(request, "its template could not be loaded");
        node = &source->Instantiate(group->Root.Get());
    }

    EntityLogic& entity = request.AddLogic(*node);
    entity._id = request.EntityId;
    entity._assetName = request.AssetName;
    entity._poolKey = poolKey;
    entity._showData = request.Data;
    entity._groupRoot = group->Root;
    // Runs once per instance, not on reuse, and after the fields above are set, so it can use
    // them.
    if (isNew) entity.OnInit();
    entity._shown = true;
    _shown.emplace_back(&entity);
    // The condition compares the logic as well as the id, since another entity may have taken the
    // id in the meantime.
    Require<EventComponent>().FireIf([this, id = request.EntityId, logic = &entity] { return GetEntity(id) == logic; },
                                     ShowEntitySuccessEventArgs{&entity, request.Data});
    node->SetActive(true);
    entity.OnShow();
}

void EntityComponent::Fail(const Request& request, const std::string& message) {
    Log::Error("Can not show entity '{}' from '{}': {}.", request.EntityId, request.AssetName, message);
    Require<EventComponent>().Fire(ShowEntityFailureEventArgs{request.EntityId, request.AssetName, message, request.Data});
}

void EntityComponent::HideEntity(int entityId) {
    _loading.erase(entityId);
    EntityLogic* entity = GetEntity(entityId);
    if (!entity) return;
    // From here on GetEntity no longer finds it, so a callback that hides the same id again does
    // nothing.
    entity->_shown = false;
    std::erase_if(_shown, [](const Handle<EntityLogic>& other) { return !other || !other->_shown; });

    // Hiding a child detaches it, which erases it from _children, so the loop needs a copy.
    for (const Handle<EntityLogic>& child : std::vector(entity->_children)) {
        if (child) HideEntity(child->_id);
    }
    // Must come before the node is put away: left under its parent's node, a pooled one would
    // share that node's fate.
    Detach(*entity);
    entity->OnHide(false);

    Node& node = entity->GetNode();
    node.SetActive(false);
    entity->OnRecycle();
    if (entity->_poolKey.empty()) return node.Destroy();
    Require<ObjectPoolComponent>().Unspawn(entity->_poolKey, node);
}

void EntityComponent::HideAllLoadedEntities() {
    for (const Handle<EntityLogic>& entity : GetAllLoadedEntities()) {
        // Hiding a parent also hides its children, which may come later in this copy.
        if (entity && entity->_shown) HideEntity(entity->_id);
    }
}

EntityLogic* EntityComponent::GetEntity(int entityId) const {
    const auto found = std::ranges::find_if(_shown, [&](const Handle<EntityLogic>& entity) { return entity && entity->_id == entityId; });
    return found == _shown.end() ? nullptr : found->Get();
}

void EntityComponent::AttachEntity(int childId, int parentId, Node* parentNode, const std::any& userData) {
    EntityLogic* child = GetEntity(childId);
    EntityLogic* parent = GetEntity(parentId);
    if (!child || !parent || child == parent) return Log::Warning("Can not attach entity '{}' to entity '{}'.", childId, parentId);
    // Leaves the former parent first, so that a child is in the list of one parent only.
    Detach(*child);
    Node& under = parentNode ? *parentNode : parent->GetNode();
    child->_parent = parent;
    parent->_children.emplace_back(child);
    child->GetNode().SetParent(&under, Keep::WorldPose);
    parent->OnAttached(*child, under, userData);
    child->OnAttachTo(*parent, under, userData);
}

void EntityComponent::DetachEntity(int childId) {
    if (EntityLogic* child = GetEntity(childId)) Detach(*child);
}

void EntityComponent::Detach(EntityLogic& child) {
    // Also without a parent entity: game code may have hung the node somewhere that will not last.
    if (child.GetNode().Parent() != child._groupRoot.Get()) child.GetNode().SetParent(child._groupRoot.Get(), Keep::WorldPose);
    // The link is cleared before the callbacks, so they already see the child without a parent. It
    // is null if there was no parent or it is gone.
    EntityLogic* parent = std::exchange(child._parent, {}).Get();
    if (!parent) return;
    std::erase_if(parent->_children, [&](const Handle<EntityLogic>& other) { return other.Get() == &child; });
    parent->OnDetached(child);
    child.OnDetachFrom(*parent);
}

}  // namespace rt
