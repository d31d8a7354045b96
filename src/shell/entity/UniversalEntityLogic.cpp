/*
 * Places an entity's node from its data when it is shown.
 */
#include "shell/entity/UniversalEntityLogic.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace rt {

void UniversalEntityLogic::OnShow() {
    const auto data = DataAs<UniversalEntityData>();
    // The node keeps the pose it had, and an override's own code still runs.
    if (!data) return Log::Error("EntityLogic data is invalid.");
    GetNode().SetLocalPosition(data->Position);
    GetNode().SetLocalRotation(data->Rotation);
}

}  // namespace rt
