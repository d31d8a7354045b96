#include "engine/ui/graphics/Graphic.h"

#include "engine/scene/data/Fields.h"

namespace rt {

void Graphic::Describe(Fields& fields) {
    fields("Color", Tint);
    fields("Opacity", Opacity);
    fields("HitTarget", HitTarget);
}

Tween Graphic::TweenColor(Color to, float seconds) {
    return Tween::To(
        *this, [this] { return ToVec4(Tint); }, [this](Vec4 channels) { Tint = ToColor(channels); }, ToVec4(to), seconds);
}

Tween Graphic::TweenAlpha(float to, float seconds) {
    return Tween::To(
        *this, [this] { return Tint.A; }, [this](float alpha) { Tint.A = alpha; }, to, seconds);
}

}  // namespace rt
