#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace rt {

/// Fades or switches off everything at and below its node. Nested groups combine.
class CanvasGroup : public Component {
public:
    float Alpha = 1;  ///< what is faded out is still hit
    bool Interactable = true;
    bool HitTarget = true;  ///< false lets pointers through

    void Describe(Fields& fields) override;

    Tween TweenAlpha(float to, float seconds);
};

}  // namespace rt
