#pragma once

#include <span>

#include "engine/core/values/Color.h"
#include "engine/render/output/DrawList.h"
#include "engine/ui/graphics/PatchCache.h"

namespace rt {

class Mesh;

/// Puts one graphic's shapes, given in its node's space, on the screen.
class Painter {
public:
    static constexpr Rect Whole{{0, 0}, {1, 1}};

    Painter(DrawList& list, const Mat4& localToScreen, float canvasScale, float alpha);

    /// The scale to rasterise for. It follows a node that grows or shrinks in a few steps only.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// The height nearest to `y` that lies on a pixel's edge, where the node is upright and unscaled.
    float SnapY(float y) const;

    /// `part` is the fraction of the patch to show.
    void Quad(const Patch& patch, const Rect& place, const Color& tint, const Rect& part = Whole);
    /// Triangles round the first point; the points are fractions of both the patch and its place.
    void Fan(const Patch& patch, const Rect& place, const Color& tint, std::span<const Vec2> points);
    /// Untextured, in the colours of its vertices; their z is ignored.
    void Triangles(const Mesh& mesh, const Color& tint);

private:
    Vec2 ToScreen(Vec2 point) const { return _localToScreen * Vec4(point, 0, 1); }
    Pixel Faded(Color tint) const;

    DrawList& _list;
    Mat4 _localToScreen;
    float _alpha, _pixelsPerUnit;
};

}  // namespace rt
