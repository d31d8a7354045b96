/*
 * Switches an effect node off when its part is shown, and on for the row's duration at each use.
 */
#include "combat/fight/PartTool.h"

#include "combat/data/PartParams.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"

namespace rt::Combat {

void PartToolAccelerator::Describe(Fields& fields) { fields.Required("TrsEffectNode", TrsEffectNode); }

void PartToolAccelerator::OnShow(const DRCarPartAttrConfig& row) {
    mForceDuration = ToolSettings::From(row.ToolParams).Duration;
    TrsEffectNode->SetActive(false);
}

void PartToolAccelerator::ActivateUse() {
    if (mForceDuration <= 0) return;
    TrsEffectNode->SetActive(true);
    // Without this, the timer of an earlier use would put out the burn of a later one.
    _burnOut.Stop();
    _burnOut = CallLater(mForceDuration, [this] { TrsEffectNode->SetActive(false); });
}

}  // namespace rt::Combat
