/*
 * Gives entities their ids and lets callers name an entity by its logic object, passing the id on
 * to the entity component.
 */
#include "shell/entity/UniversalEntityExtension.h"

#include "framework/entity/EntityComponent.h"
#include "shell/entity/UniversalEntityLogic.h"

namespace rt {

int UniversalEntityExtension::GenerateSerialId() {
    static int s_SerialId = 0;
    // Decremented before it is returned, so the first id is -1 and 0 is not handed out.
    return --s_SerialId;
}

UniversalEntityLogic* UniversalEntityExtension::GetGameEntity(const EntityComponent& entities, int entityId) {
    return entities.GetEntity<UniversalEntityLogic>(entityId);
}

void UniversalEntityExtension::HideEntity(EntityComponent& entities, const UniversalEntityLogic& entity) {
    entities.HideEntity(entity.Id());
}

void UniversalEntityExtension::AttachEntity(EntityComponent& entities, const UniversalEntityLogic& entity, int ownerId,
                                            std::string_view parentTransformPath, const std::any& userData) {
    EntityLogic* owner = entities.GetEntity(ownerId);
    // Stays null for an unknown owner or an empty path; the attach call is made regardless.
    Node* parentNode = owner && !parentTransformPath.empty() ? owner->GetNode().Find(parentTransformPath) : nullptr;
    entities.AttachEntity(entity.Id(), ownerId, parentNode, userData);
}

}  // namespace rt
