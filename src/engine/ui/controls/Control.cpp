#include "engine/ui/controls/Control.h"

#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace rt {

void Control::Describe(Fields& fields) { fields("Interactable", Interactable); }

bool Control::IsInteractable() const {
    for (const Node* node = &GetNode(); node; node = node->Parent())
        if (const auto* group = node->Get<CanvasGroup>(); group && group->IsEnabled() && !group->Interactable) return false;
    return Interactable;
}

}  // namespace rt
