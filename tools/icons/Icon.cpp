/*
 * Renders one model or template to a texture, framed to its outline. Render builds a temporary
 * stage in the current world, measures it in camera space, adds an orthographic camera and a sun
 * to fit, captures at a multiple of the size and shrinks the result. The bounds have to be
 * measured first, because the camera's place, its height and its far plane all derive from them.
 */
#include "Icon.h"

#include <limits>

#include "engine/render/components/Camera.h"
#include "engine/render/components/Light.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/output/Picture.h"
#include "engine/scene/data/Fields.h"

namespace rt {
namespace {

constexpr int Oversampling = 2;
constexpr float OutlineTolerance = 0.005f;  ///< of the meshes by which the picture is framed
constexpr float CameraDistance = 1;         ///< in front of the nearest point
// Angles relative to the camera: the sun is a child of the camera's node, so every view is lit
// from the same side.
constexpr Vec3 SunFromCamera{32, 30, 0};

/// What shows below the node, in the space of a camera at the origin.
Bounds SeenBounds(const Node& subject, Quat view) {
    // Starts inside out, so that the first vertex sets both corners. If nothing is seen it stays
    // that way, which Render recognizes by Min.x above Max.x.
    Bounds bounds{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const MeshRenderer* renderer : subject.FindAllInChildren<MeshRenderer>()) {
        if (!renderer->IsLive() || !renderer->SharedModel) continue;
        for (const Model::Piece& piece : renderer->SharedModel->Pieces())
            for (const Vertex& vertex : piece.MeshWithin(OutlineTolerance).Vertices)
                bounds.Encapsulate(glm::conjugate(view) * renderer->GetNode().TransformPoint(vertex.Position));
    }
    return bounds;
}

/// Lays the picture over its own silhouette, grown by `width` pixels.
Texture Outlined(const Texture& picture, float width, Color color) {
    const int reach = int(std::ceil(width));
    std::vector<Pixel> pixels;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // The strongest alpha within the radius, so soft edges of the picture give the outline
            // soft edges too.
            uint8_t cover = 0;
            for (int v = std::max(y - reach, 0); v <= std::min(y + reach, picture.Height() - 1); ++v)
                for (int u = std::max(x - reach, 0); u <= std::min(x + reach, picture.Width() - 1); ++u)
                    if (glm::length(Vec2(u - x, v - y)) <= width) cover = std::max(cover, picture.At(u, v).A);
            const Vec4 front = picture.At(x, y).Channels();
            // The outline fills what the picture leaves open: at a front alpha of 0.25 it counts
            // for 0.75. The front is added unscaled, so its colours are taken as already
            // multiplied by alpha.
            pixels.push_back(Pixel::From(front + ToVec4(color.WithAlpha(1)) * (color.A * float(cover) / 255 * (1 - front.a))));
        }
    }
    Texture outlined(picture.Width(), picture.Height());
    outlined.Write({0, 0, picture.Width(), picture.Height()}, pixels);
    return outlined;
}

}  // namespace

void Icon::Describe(Fields& fields) {
    fields("Output", Output);
    fields("Model", Shapes);
    fields("Node", Nodes);
    Properties.Describe(fields);
    fields("Size", Size);
    fields("View", View);
    fields("Margin", Margin);
    fields("Outline", Outline);
    fields("OutlineColor", OutlineColor);
}

Texture Icon::Render(Offscreen& offscreen) const {
    Node& stage = Node::Create("Stage");
    if (Shapes) stage.Add<MeshRenderer>().SharedModel = Shapes;
    if (Nodes) Nodes->Instantiate(&stage);
    for (Drawable* drawable : stage.FindAllInChildren<Drawable>()) drawable->Properties = Properties.Over(drawable->Properties);
    const Bounds seen = SeenBounds(stage, View);
    if (seen.Min.x > seen.Max.x) throw std::runtime_error(Output + ": there is nothing to see");

    Node& eye = Node::Create("Camera", &stage);
    eye.SetRotation(View);
    // The bounds are in the camera's axes, so View turns the point back into the world.
    eye.SetPosition(View * Vec3(Vec2(seen.Center()), seen.Min.z - CameraDistance));
    Camera& camera = eye.Add<Camera>();
    camera.Orthographic = true;
    // Half the visible height. The width is converted by the aspect ratio: 4 wide and 1 high in a
    // square picture gives max(1, 4) / 2 = 2, and a margin of 0.05 makes that 2 / 0.9, about 2.22.
    // Margin has to stay below 0.5.
    camera.OrthographicSize = std::max(seen.Size().y, seen.Size().x * float(Size.y) / float(Size.x)) / 2 / (1 - 2 * Margin);
    camera.Far = seen.Size().z + 2 * CameraDistance;
    camera.Clear = ClearMode::Color;
    Node& sun = Node::Create("Sun", &eye);
    sun.SetLocalRotation(FromEuler(SunFromCamera));
    sun.Add<Light>().ShadowDistance = camera.Far + seen.Size().y;

    const Texture picture = offscreen.Capture({}, Size.x * Oversampling, Size.y * Oversampling);
    stage.SetActive(false);
    stage.Destroy();
    // The outline is drawn before shrinking, so its width is scaled up too: 3 pixels are drawn as
    // 6.
    return Shrunk(Outline > 0 ? Outlined(picture, Outline * Oversampling, OutlineColor) : picture, Oversampling);
}

}  // namespace rt
