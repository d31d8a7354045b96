#pragma once

#include "combat/data/CombatRows.h"
#include "engine/scene/Component.h"

namespace rt::Combat {

/// What a tool part shows of its use, on the root of its template. The effect on the car is the car's own.
class PartToolBase : public Component {
public:
    virtual void OnShow(const DRCarPartAttrConfig& row) = 0;
    virtual void ActivateUse() = 0;
};

/// Burns while its boost lasts.
class PartToolAccelerator : public PartToolBase {
public:
    void Describe(Fields& fields) override;
    void OnShow(const DRCarPartAttrConfig& row) override;
    void ActivateUse() override;

private:
    Handle<Node> TrsEffectNode;
    float mForceDuration = 0;  ///< seconds
    RoutineHandle _burnOut;
};

}  // namespace rt::Combat
