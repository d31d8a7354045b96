/*
 * Describes EditorResourceMode as this class's one data field; the game speed is left out.
 */
#include "framework/base/BaseComponent.h"

#include "engine/scene/data/Fields.h"

namespace rt {

void BaseComponent::Describe(Fields& fields) { fields("EditorResourceMode", EditorResourceMode); }

}  // namespace rt
