/*
 * Works on flat outlines: gives them normals and bevels, pulls them inwards, cuts them into
 * triangles and measures their area. The functions share one convention, that a closed outline
 * runs counter-clockwise. Edge normals then point outwards, convex corners turn left and the area
 * is positive, so a clockwise outline has to be reversed first.
 */
#include "engine/render/model/Outline.h"

#include <algorithm>
#include <numeric>

namespace rt::outline {
namespace {

constexpr float SmoothCosine = 0.8f;  ///< corners that turn by less than about 37 degrees get no crease
constexpr float LongestMitre = 2.5f;  ///< in inset distances; keeps needle tips from crossing the outline
constexpr float Tiny = 1e-7f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A vector of no length gives zero instead of a division by zero.
Vec2 Unit(Vec2 v) { return v / std::max(glm::length(v), Tiny); }

// The edge turned a quarter clockwise: from (0, 0) to (1, 0) gives (0, -1).
Vec2 EdgeNormal(Vec2 from, Vec2 to) { return Unit({to.y - from.y, from.x - to.x}); }

// For a counter-clockwise triangle; points on its border count as inside.
bool Contains(Vec2 a, Vec2 b, Vec2 c, Vec2 p) { return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0; }

}  // namespace

std::vector<Point> Shade(std::span<const Vec2> corners, bool closed, Bevel bevel) {
    std::vector<Point> points;
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = corners[(i + count - 1) % count], at = corners[i], after = corners[(i + 1) % count];
        const Vec2 in = EdgeNormal(before, at), out = EdgeNormal(at, after);
        // The ends of an open line have one real edge; the other would lead round to the far end.
        if (!closed && (i == 0 || i + 1 == count)) {
            points.push_back({at, i == 0 ? out : in, i});
        } else if (glm::dot(in, out) > SmoothCosine) {
            // The longer edge decides, so that a long straight side stays flat next to a tight curve.
            points.push_back({at, Unit(in * glm::distance(before, at) + out * glm::distance(at, after)), i});
        } else if (bevel.Segments == 0) {
            // Two points in one place with different normals make the light break at the crease.
            points.push_back({at, in, i});
            points.push_back({at, out, i});
        } else {
            // At most half of either edge, so that bevels at its two ends cannot overlap: an edge
            // of 10 allows 5.
            const float cut = std::min({bevel.Size, glm::distance(before, at) / 2, glm::distance(at, after) / 2});
            const Vec2 start = at + Unit(before - at) * cut, end = at + Unit(after - at) * cut;
            for (int step = 0; step <= bevel.Segments; ++step) {
                const float t = float(step) / float(bevel.Segments);
                // A quadratic curve that leaves and arrives along the edges, with the corner as
                // its control point.
                const Vec2 position = glm::mix(glm::mix(start, at, t), glm::mix(at, end, t), t);
                points.push_back({position, Unit(glm::mix(in, out, t)), i});
            }
        }
    }
    return points;
}

std::vector<Vec2> Inset(std::span<const Vec2> corners, float distance) {
    std::vector<Vec2> inset;
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 in = EdgeNormal(corners[(i + count - 1) % count], corners[i]);
        const Vec2 outwards = Unit(in + EdgeNormal(corners[i], corners[(i + 1) % count]));
        // Dividing by the cosine moves both edges by the full distance: a right angle shifts its
        // corner by about 1.41 times as much. The lower bound of 0.4 stops this at 2.5 times.
        inset.push_back(corners[i] - outwards * distance / std::max(glm::dot(outwards, in), 1 / LongestMitre));
    }
    return inset;
}

std::vector<std::array<uint32_t, 3>> Triangulate(std::span<const Vec2> corners) {
    std::vector<uint32_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    const auto earAt = [&](size_t i) { return std::array{left[i], left[(i + 1) % left.size()], left[(i + 2) % left.size()]}; };
    const auto isEar = [&](std::array<uint32_t, 3> ear) {
        const Vec2 a = corners[ear[0]], b = corners[ear[1]], c = corners[ear[2]];
        // An ear turns left and holds no other corner. Corners in the same place as one of its own
        // are passed over, so that repeated points do not block it.
        return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](uint32_t other) {
                   const Vec2 p = corners[other];
                   return p != a && p != b && p != c && Contains(a, b, c, p);
               });
    };

    std::vector<std::array<uint32_t, 3>> triangles;
    while (left.size() >= 3) {
        size_t i = 0;
        while (i + 1 < left.size() && !isEar(earAt(i))) ++i;  // an outline that crosses itself has none: any will do
        triangles.push_back(earAt(i));
        // Cuts off the ear's middle corner. One goes per round, so the loop ends, and n corners
        // give n - 2 triangles.
        left.erase(left.begin() + std::ptrdiff_t((i + 1) % left.size()));
    }
    return triangles;
}

float SignedArea(std::span<const Vec2> corners) {
    float twice = 0;
    // Sums cross products round the outline, last corner to first included; a counter-clockwise
    // unit square gives 2 / 2 = 1.
    for (size_t i = 0; i < corners.size(); ++i) twice += Cross(corners[i], corners[(i + 1) % corners.size()]);
    return twice / 2;
}

}  // namespace rt::outline
