#include "engine/ui/graphics/Image.h"

#include <algorithm>
#include <array>

#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/Painter.h"

namespace rt {
namespace {

/// A sprite drawn out further than this is a gradient or a bar, and gains nothing from a finer raster.
constexpr float MostStretch = 3;

/// The unit square's centre, then its outline from the top, for `share` of a turn.
std::vector<Vec2> Sector(float share, bool anticlockwise) {
    const auto edgeAt = [&](float turns) {
        const float angle = glm::radians(360 * turns) * (anticlockwise ? -1 : 1);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    std::vector<Vec2> points{Vec2(0.5f), edgeAt(0)};
    for (float corner = 0.125f; corner < share; corner += 0.25f) points.push_back(edgeAt(corner));
    points.push_back(edgeAt(share));
    return points;
}

Rect PartOf(const Rect& rect, const Rect& part) { return {glm::mix(rect.Min, rect.Max, part.Min), glm::mix(rect.Min, rect.Max, part.Max)}; }

/// By how much, per axis, borders must shrink to fit.
Vec2 Squeeze(Vec2 borders, Vec2 size) { return glm::min(size / glm::max(borders, Vec2(1e-3f)), Vec2(1)); }

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("Sprite", SourceSprite);
    fields("PreserveAspect", PreserveAspect);
    fields("BorderScale", BorderScale);
    fields("Fill", Fill);
    fields("FillReversed", FillReversed);
    fields("FillAmount", FillAmount);
}

Tween Image::TweenFillAmount(float to, float seconds) {
    return Tween::To(
        *this, [this] { return FillAmount; }, [this](float amount) { FillAmount = amount; }, to, seconds);
}

Rect Image::FilledPart() const {
    Rect part = Painter::Whole;
    if (Fill != FillMethod::Horizontal && Fill != FillMethod::Vertical) return part;
    const int axis = Fill == FillMethod::Vertical ? 1 : 0;
    const float amount = std::clamp(FillAmount, 0.f, 1.f);
    if (FillReversed) {
        part.Min[axis] = 1 - amount;
    } else {
        part.Max[axis] = amount;
    }
    return part;
}

void Image::Paint(Painter& painter) const {
    Rect place = Frame().LocalRect();
    if (place.Size().x <= 0 || place.Size().y <= 0 || (Fill != FillMethod::None && !(FillAmount > 0))) return;
    const Sprite* sprite = ShownSprite().get();
    if (sprite && sprite->IsSliced() && Fill != FillMethod::Radial) return PaintSliced(painter, *sprite, place);

    Vec2 scale = sprite ? place.Size() / sprite->Size() : Vec2(1);
    if (sprite && PreserveAspect) {
        scale = Vec2(std::min(scale.x, scale.y));
        const Vec2 half = sprite->Size() * scale / 2.f;
        place = {place.Center() - half, place.Center() + half};
    }
    PatchCache& cache = PatchCache::Shared();
    const float detail = std::min(std::max(scale.x, scale.y), MostStretch * std::min(scale.x, scale.y));
    const Patch patch = sprite ? sprite->PatchAt(cache, detail * painter.PixelsPerUnit()) : cache.White();
    if (Fill == FillMethod::Radial) return painter.Fan(patch, place, Tint, Sector(std::min(FillAmount, 1.f), FillReversed));
    painter.Quad(patch, PartOf(place, FilledPart()), Tint, FilledPart());
}

void Image::PaintSliced(Painter& painter, const Sprite& sprite, const Rect& place) const {
    const Insets& border = sprite.Border();
    const Vec2 fit = Squeeze(border.Total() * BorderScale, place.Size());
    Vec2 scale(BorderScale * std::min(fit.x, fit.y));  // both ways alike, so that round corners stay round
    for (const int axis : {0, 1})
        if (border.Total()[axis] == 0)
            scale = Vec2(std::min(place.Size()[axis] / sprite.Size()[axis], place.Size()[1 - axis] / border.Total()[1 - axis]));
    const Patch patch = sprite.PatchAt(PatchCache::Shared(), scale.x * painter.PixelsPerUnit());

    const Rect filled = PartOf(place, FilledPart());  // a bar keeps both its ends as it fills
    scale *= Squeeze(border.Total() * scale, filled.Size());
    const std::array cuts{filled.Min, filled.Min + border.BottomLeft() * scale, filled.Max - border.TopRight() * scale, filled.Max};
    const std::array parts{Vec2(0), border.BottomLeft() / sprite.Size(), 1.f - border.TopRight() / sprite.Size(), Vec2(1)};
    for (size_t row = 0; row < 3; ++row)
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            painter.Quad(patch, cell(cuts), Tint, cell(parts));
        }
}

}  // namespace rt
