/*
 * Builds its strip anew for each queue that takes its material, as the ribbon depends on the
 * viewpoint.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/render/view/DrawQueue.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"

namespace rt {

void LineRenderer::Submit(DrawQueue& queue) {
    if (Points.size() < 2 || !queue.Takes(*SharedMaterial())) return;
    const Mat4 toWorld = WorldSpace ? Mat4(1) : GetNode().LocalToWorld();
    std::vector<Ribbon::Point> path;
    // Three points get the shares 0, 0.5 and 1; a single point would divide by 0, hence the check
    // above.
    for (Vec3 point : Points) path.push_back({toWorld * Vec4(point, 1), float(path.size()) / float(Points.size() - 1)});
    Look.Build(path, queue.Viewpoint(), _mesh);
    queue.Add(*this, _mesh, Mat4(1));
}

void LineRenderer::Describe(Fields& fields) {
    fields("Points", Points);
    fields("WorldSpace", WorldSpace);
    Look.Describe(fields);
    Drawable::Describe(fields);
}

}  // namespace rt
