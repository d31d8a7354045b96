#pragma once

#include "engine/core/Math.h"
#include "framework/entity/EntityLogic.h"
#include "shell/entity/UniversalEntityExtension.h"

namespace rt {

/// What every entity of the game is shown with.
class UniversalEntityData : public EntityData {
public:
    /// Takes the next serial id.
    explicit UniversalEntityData(int typeId = 0) : UniversalEntityData(UniversalEntityExtension::GenerateSerialId(), typeId) {}
    UniversalEntityData(int entityId, int typeId) : TypeId(typeId), m_Id(entityId) {}

    int Id() const { return m_Id; }

    int TypeId;                 ///< a row of the mode's entity table
    Vec3 Position{0};           ///< in its group, whose root is at the origin
    Quat Rotation{1, 0, 0, 0};  ///< likewise

private:
    int m_Id;
};

}  // namespace rt
