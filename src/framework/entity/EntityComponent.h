#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/base/FrameworkComponent.h"
#include "framework/entity/EntityLogic.h"

namespace rt {

/// An entity has been shown. The event is dropped when the entity is hidden before it arrives, so `Entity` is always there.
struct ShowEntitySuccessEventArgs {
    Handle<EntityLogic> Entity;
    std::shared_ptr<EntityData> UserData;
};

struct ShowEntityFailureEventArgs {
    int EntityId = 0;
    std::string EntityAssetName;
    std::string ErrorMessage;
    std::shared_ptr<EntityData> UserData;
};

/// Shows, hides and attaches entities by id. Entities belong to no scene and stay until they are hidden.
class EntityComponent : public FrameworkComponent {
public:
    void Describe(Fields& fields) override;

    /// Asks for an instance of the template with a `TLogic` on its root. It is shown in a later frame, higher priorities
    /// first, and announced by `ShowEntitySuccessEventArgs`; a failure is logged and announced by its twin.
    template <class TLogic>
    void ShowEntity(int entityId, const std::string& assetName, const std::string& groupName, int priority,
                    std::shared_ptr<EntityData> data) {
        Show({entityId, assetName, groupName, typeid(TLogic), [](Node& node) -> EntityLogic& { return node.GetOrAdd<TLogic>(); },
              std::move(data)},
             priority);
    }

    /// Hides the entity and all that is attached to it before returning, or cancels its loading. An unknown id does nothing.
    void HideEntity(int entityId);
    void HideAllLoadedEntities();
    void HideAllLoadingEntities() { _loading.clear(); }

    /// Null while the entity is loading and after it was hidden.
    EntityLogic* GetEntity(int entityId) const;
    template <class TLogic>
    TLogic* GetEntity(int entityId) const {
        return dynamic_cast<TLogic*>(GetEntity(entityId));
    }
    bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
    bool IsLoadingEntity(int entityId) const { return _loading.contains(entityId); }
    /// In the order in which they were shown.
    std::vector<Handle<EntityLogic>> GetAllLoadedEntities() const { return _shown; }

    /// Puts the child under `parentNode` (the parent's root when null), keeping its world pose. It is hidden with the parent.
    void AttachEntity(int childId, int parentId, Node* parentNode = nullptr, const std::any& userData = {});
    /// Takes the entity back to its group's root, keeping its world pose.
    void DetachEntity(int childId);

private:
    struct Group {
        std::string Name;
        bool Pooled = true;  ///< else instances are destroyed when hidden
        Handle<Node> Root;

        void Describe(Fields& fields);
    };
    struct Request {
        int EntityId;
        std::string AssetName;
        std::string GroupName;
        std::type_index LogicType;
        EntityLogic& (*AddLogic)(Node&);
        std::shared_ptr<EntityData> Data;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void Show(Request request, int priority);
    void Complete(const Request& request);
    void Fail(const Request& request, const std::string& message);
    void Detach(EntityLogic& child);

    std::vector<Group> _groups;
    std::map<int, std::shared_ptr<Request>> _loading;
    std::vector<Handle<EntityLogic>> _shown;
};

}  // namespace rt
