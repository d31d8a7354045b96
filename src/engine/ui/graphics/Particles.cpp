#include "engine/ui/graphics/Particles.h"

#include "engine/core/runtime/Time.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/Painter.h"

namespace rt {

void Particles::Describe(Fields& fields) {
    Graphic::Describe(fields);
    _cloud.Settings.Describe(fields);
}

void Particles::OnEnable() {
    _cloud.Clear();
    _cloud.Start();
}

void Particles::OnLateUpdate() {
    const Rect area = Frame().LocalRect();
    _cloud.Settings.Area = {area.Size().x, 0, area.Size().y};
    const Mat4 upwards = glm::translate(Mat4(1), Vec3(area.Center(), 0)) * glm::mat4_cast(FromEuler({-90, 0, 0}));
    _cloud.Step(Time::UnscaledDelta(), upwards);
}

void Particles::Paint(Painter& painter) const {
    Mesh mesh;
    _cloud.Build(Axis::Right, Axis::Up, mesh);
    painter.Triangles(mesh, Tint);
}

}  // namespace rt
