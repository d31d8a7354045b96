#pragma once

#include <any>
#include <string_view>

namespace rt {

class EntityComponent;
class UniversalEntityLogic;

struct UniversalEntityExtension {
    /// -1, -2, -3 and so on, for the whole run and both modes.
    static int GenerateSerialId();

    /// Null when no such entity is shown.
    static UniversalEntityLogic* GetGameEntity(const EntityComponent& entities, int entityId);
    static void HideEntity(EntityComponent& entities, const UniversalEntityLogic& entity);
    /// Attaches under the owner's descendant at the path, or under its root when there is none.
    static void AttachEntity(EntityComponent& entities, const UniversalEntityLogic& entity, int ownerId,
                             std::string_view parentTransformPath = {}, const std::any& userData = {});
};

}  // namespace rt
