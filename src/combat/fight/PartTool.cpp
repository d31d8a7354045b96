#include "combat/fight/PartTool.h"

#include "combat/data/PartParams.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace rt::Combat {

void PartToolAccelerator::Describe(Fields& fields) { fields.Required("TrsEffectNode", _effectNode); }

void PartToolAccelerator::OnShow(const DRCarPartAttrConfig& row) {
    _forceDuration = ToolSettings::From(row.ToolParams).Duration;
    _effectNode->SetActive(false);
}

void PartToolAccelerator::ActivateUse() {
    if (_forceDuration <= 0) return;
    _effectNode->SetActive(true);
    _burnOut.Stop();
    _burnOut = CallLater(_forceDuration, [this] { _effectNode->SetActive(false); });
}

}  // namespace rt::Combat
