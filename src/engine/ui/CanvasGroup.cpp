/*
 * Describes a group's opacity and input switches as fields and fades the opacity by a tween that
 * the group owns, so Tween::KillAll on the group ends the fade.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/data/Fields.h"

namespace rt {

void CanvasGroup::Describe(Fields& fields) {
    fields("Alpha", Alpha);
    fields("Interactable", Interactable);
    fields("HitTarget", HitTarget);
}

Tween CanvasGroup::TweenAlpha(float to, float seconds) {
    return Tween::To(
        *this, [this] { return Alpha; }, [this](float alpha) { Alpha = alpha; }, to, seconds);
}

}  // namespace rt
