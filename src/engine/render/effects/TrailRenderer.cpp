/*
 * Leaves marks behind a moving node and draws a ribbon through them. Late updates age the marks,
 * drop expired ones and add new ones; submitting turns each age into a place along the ribbon.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/core/runtime/Time.h"
#include "engine/render/view/DrawQueue.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"

namespace rt {

void TrailRenderer::OnLateUpdate() {
    // New marks enter at the front with age 0, so the oldest is at the back.
    for (Mark& mark : _marks) mark.Age += Time::Delta();
    while (!_marks.empty() && _marks.back().Age >= Lifetime) _marks.pop_back();
    const Vec3 here = GetNode().Position();
    if (Emitting && (_marks.empty() || glm::distance(here, _marks.front().Position) >= Spacing)) _marks.push_front({here, 0});
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

void TrailRenderer::Submit(DrawQueue& queue) {
    if (_marks.empty() || Lifetime <= 0 || !queue.Takes(*SharedMaterial())) return;
    std::vector<Ribbon::Point> path;
    // The newest mark can lag behind the node by up to Spacing; this point closes the gap.
    if (const Vec3 here = GetNode().Position(); Emitting && here != _marks.front().Position) path.push_back({here, 0});
    // With a Lifetime of 0.5, an age of 0.25 becomes 0.5.
    for (const Mark& mark : _marks) path.push_back({mark.Position, mark.Age / Lifetime});
    Look.Build(path, queue.Viewpoint(), _mesh);
    queue.Add(*this, _mesh, Mat4(1));
}

void TrailRenderer::Describe(Fields& fields) {
    fields("Lifetime", Lifetime);
    fields("Spacing", Spacing);
    fields("Emitting", Emitting);
    Look.Describe(fields);
    Drawable::Describe(fields);
}

}  // namespace rt
