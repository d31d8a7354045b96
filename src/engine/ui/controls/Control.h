#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace rt {

/// What the player operates. It is hit through the graphics at and below its node.
class Control : public UiComponent, public PointerHandler {
public:
    /// A control that is not interactable still swallows pointers.
    bool Interactable = true;

    void Describe(Fields& fields) override;

    /// Also asks the canvas groups above it.
    bool IsInteractable() const;
};

}  // namespace rt
