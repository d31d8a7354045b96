/*
 * Draws one camera's picture with OpenGL, at once or spread over several calls. The view and
 * lighting are settled first, then the shadow map is drawn if shadows reach any distance, and a
 * stage carries all of it to the draw calls. A queue gathers what the view takes in: opaque
 * batches go first, then the sky into the pixels left over, then blended batches. Upload has to
 * come before each run of draws, since they share one instance buffer and it makes Use send its
 * uniforms anew.
 */
#include "engine/render/gl/CameraPass.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/runtime/Time.h"
#include "engine/render/components/Camera.h"
#include "engine/render/gl/Shaders.h"
#include "engine/scene/Node.h"

namespace rt::gl {
namespace {

// Bit i turns on the shader define FeatureNames[i].
constexpr unsigned DepthOnly = 1, Lit = 2, Shadowed = 4, SoftShadows = 8, Textured = 16, Water = 32, Faceted = 64;
constexpr std::array FeatureNames{"DEPTH_ONLY", "LIT", "SHADOWED", "SOFT_SHADOWS", "TEXTURED", "WATER", "FACETED"};

constexpr GLuint FirstInstanceAttribute = 5;
constexpr int ShadowMapUnit = 1;
constexpr float ShadowOffsetTexels = 2;  ///< along the normal; keeps a surface out of its own shadow

// Features of 18, which is 2 + 16, give the defines LIT and TEXTURED.
std::string DefinesFor(unsigned features) {
    std::string defines;
    for (size_t bit = 0; bit < FeatureNames.size(); ++bit)
        if (features >> bit & 1) defines.append("#define ").append(FeatureNames[bit]).append("\n");
    return defines;
}

// The dot product with (position, 1) is the share of fog. With fog from 20 to 120, a point at
// depth 70 gets (70 - 20) / 100 = 0.5. The minimum of 1 avoids a division by zero when both ends
// are equal.
Vec4 FogPlane(const View& view, const Sky& sky) {
    const float depth = std::max(sky.Fog.y - sky.Fog.x, 1.f);
    return Vec4(view.Forward(), view.Depth(Vec3(0)) - sky.Fog.x) / depth;
}

// The background is premultiplied by its alpha. glClear ignores the viewport, hence the scissor,
// but obeys the depth mask, which the sky and blended batches leave off.
void Clear(const Camera& camera, PixelRect viewport) {
    const Vec4 color = ToVec4(camera.Background);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);
    glScissor(viewport.X, viewport.Y, viewport.Width, viewport.Height);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.Clear == ClearMode::Depth ? 0 : GL_COLOR_BUFFER_BIT));
    glDisable(GL_SCISSOR_TEST);
}

constexpr int SpreadParts = 4;  ///< of a spread picture's opaque meshes; with its shadow map, as many steps as the mirror's frames

/// Shares out the meshes of a picture drawn in parts the same way in every part, however each one's queue falls into batches.
int PartOf(const Mesh& mesh, int parts) {
    // Allocation leaves an address's low bits alike, so the product's higher bits are used
    // instead. One part gives 0 for every mesh. A mesh must keep its address while a picture is
    // being spread, or it could be drawn twice or left out.
    return int((reinterpret_cast<uintptr_t>(&mesh) * 0x9E3779B97F4A7C15ull >> 32) % unsigned(parts));
}

}  // namespace

View CameraPass::ViewOf(const Camera& camera, const Lighting& lighting, const Target& target) const {
    View::Lens lens = camera.Lens();
    // With a sky, nothing is drawn past the end of the fog. A lens from 0.1 to 1000 with fog
    // ending at 300 gets a far plane of 300; fog ending at 0 gives 1.1. The inner maximum keeps
    // the clamp's bounds in order.
    if (lighting.SkyMaterial) lens.Far = std::clamp(lighting.Air().Fog.y, lens.Near + 1, std::max(lens.Far, lens.Near + 1));
    return {camera.GetNode().Position(), camera.GetNode().Rotation(), lens, Vec2(target.Viewport.Width, target.Viewport.Height)};
}

void CameraPass::Draw(const Camera& camera, const Target& target) {
    const Lighting lighting = Lighting::For(camera);
    const View view = ViewOf(camera, lighting, target);
    std::optional<View> sun;
    // Comes before the picture, which samples this map.
    if (lighting.ShadowDistance > 0) sun = DrawShadowMap(camera, view, lighting, Fit(_shadowMap));
    const Stage stage{view,
                      lighting,
                      target.TopRowFirst,
                      lighting.SkyMaterial ? FogPlane(view, lighting.Air()) : Vec4(0),
                      sun ? &*sun : nullptr,
                      sun ? &*_shadowMap : nullptr};
    DrawPicture(camera, stage, target, 0, 1);
}

// Call one draws the shadow map, calls two to five draw parts 0 to 3, and the fifth returns true
// and sets Step back to 0. The lighting is looked up afresh each time, but the viewpoint and the
// sun's view stay those of the first call, so that the parts and their shadows fit together.
bool CameraPass::DrawStep(const Camera& camera, const Target& target, Spread& spread) {
    const Lighting lighting = Lighting::For(camera);
    if (spread.Step == 0) {
        spread.Viewpoint = ViewOf(camera, lighting, target);
        spread.Sun.reset();
        if (lighting.ShadowDistance > 0) spread.Sun = DrawShadowMap(camera, *spread.Viewpoint, lighting, Fit(spread.Shadows));
        spread.Step = 1;
        return false;
    }
    const View& view = *spread.Viewpoint;
    const Stage stage{view,
                      lighting,
                      target.TopRowFirst,
                      lighting.SkyMaterial ? FogPlane(view, lighting.Air()) : Vec4(0),
                      spread.Sun ? &*spread.Sun : nullptr,
                      spread.Sun ? &*spread.Shadows : nullptr};
    DrawPicture(camera, stage, target, spread.Step - 1, SpreadParts);
    spread.Step = spread.Step == SpreadParts ? 0 : spread.Step + 1;
    return spread.Step == 0;
}

void CameraPass::DrawPicture(const Camera& camera, const Stage& stage, const Target& target, int part, int parts) {
    const Lighting& lighting = stage.Light;
    DrawQueue queue(stage.Viewpoint, DrawQueue::Purpose::Picture, lighting.Sunlit, stage.Sun ? lighting.ShadowDistance : 0);
    queue.Gather(camera.CullingMask);
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer);
    // Later parts add to the colours and depths of the earlier ones, so they must not clear, and
    // the framebuffer has to keep its contents between calls.
    if (part > 0)
        glViewport(target.Viewport.X, target.Viewport.Y, target.Viewport.Width, target.Viewport.Height);
    else
        Clear(camera, target.Viewport);
    // Later steps of a spread picture do not pass through Fit, and another map may have been bound
    // to this unit since.
    if (stage.Shadows) {
        glActiveTexture(GL_TEXTURE0 + ShadowMapUnit);
        glBindTexture(GL_TEXTURE_2D, stage.Shadows->Depth());
        glActiveTexture(GL_TEXTURE0);
    }

    // A software rasteriser starts on the pixels only when it is handed what it has been given so far, so it is handed
    // every so many triangles: the cores shade those while this thread goes on transforming the next ones.
    int flushed = _stats.Triangles;
    const auto drawBatches = [&](bool blended) {
        // Needed for the blended pass too, because DrawSky replaces the buffer's contents with its
        // own instance.
        Upload(queue.Instances());
        for (const DrawQueue::Batch& batch : queue.Batches()) {
            if (batch.Shared.Blended != blended) continue;
            if (!blended && PartOf(*batch.Shared.Geometry, parts) != part) continue;
            DrawBatch(stage, batch);
            if (_quality.FlushTriangles > 0 && _stats.Triangles - flushed >= _quality.FlushTriangles) {
                glFlush();
                flushed = _stats.Triangles;
            }
        }
    };
    glDepthFunc(GL_LESS);
    drawBatches(false);
    // The sky leaves the depth as it was, so what later parts draw still covers it.
    glDepthFunc(GL_LEQUAL);
    // The sky lies at depth 1, the same as the cleared buffer, so GL_LESS would reject it.
    if (part == 0 && lighting.SkyMaterial) DrawSky(stage);
    if (part == parts - 1) drawBatches(true);
}

// Makes the map on first use and again when the quality asks for another size. DrawStep calls this
// at step 0 alone, so a spread picture keeps its map to the end.
ShadowMap& CameraPass::Fit(std::optional<ShadowMap>& map) const {
    glActiveTexture(GL_TEXTURE0 + ShadowMapUnit);
    if (!map || map->Size() != _quality.ShadowMapSize) map.emplace(_quality.ShadowMapSize);
    glBindTexture(GL_TEXTURE_2D, map->Depth());
    glActiveTexture(GL_TEXTURE0);
    return *map;
}

View CameraPass::DrawShadowMap(const Camera& camera, const View& view, const Lighting& lighting, const ShadowMap& map) {
    // Reaching at least 1 past the near plane keeps the shadowed range from being empty.
    const View sun = map.Frame(view, std::max(lighting.ShadowDistance, view.Optics().Near + 1), lighting.SunRotation);
    DrawQueue queue(sun, DrawQueue::Purpose::ShadowMap, lighting.Sunlit, 0);
    queue.CastShadowsInto(view);
    // Only layers that the camera shows and the sun lights can cast.
    queue.Gather(camera.CullingMask & lighting.Sunlit);

    glBindFramebuffer(GL_FRAMEBUFFER, map.Target());
    glViewport(0, 0, map.Size(), map.Size());
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, which together with ShadowOffsetTexels keeps
    // surfaces from shadowing themselves.
    glPolygonOffset(1.5f, 2);
    Upload(queue.Instances());
    // One program serves all batches here. This stage has no Sun, so Use sets no shadow uniforms.
    Use(DepthOnly, {sun, lighting});
    for (const DrawQueue::Batch& batch : queue.Batches()) DrawInstances(batch, false);
    glDisable(GL_POLYGON_OFFSET_FILL);
    return sun;
}

// The eye sits at the origin, so the sky turns with the camera but never comes nearer. An
// orthographic lens is replaced, as its parallel rays would all look the same way. The sky mesh
// has to fit between the distances 0.05 and 2.
void CameraPass::DrawSky(const Stage& stage) {
    constexpr View::Lens DefaultLens{.HalfHeight = 0.5f};
    View::Lens lens = stage.Viewpoint.Optics().Orthographic ? DefaultLens : stage.Viewpoint.Optics();
    lens.Near = 0.05f;
    lens.Far = 2;
    const View view(Vec3(0), stage.Viewpoint.Rotation(), lens, stage.Viewpoint.Pixels());
    const DrawQueue::Instance untouched{{Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)}, Vec4(1), {}, {}, {}};

    Upload({&untouched, 1});
    Use(0, {view, stage.Light, stage.TopRowFirst}).Set("Coverage", 1.f);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // Puts every pixel of the sky at the far end, whatever its distance in the mesh. The range
    // must be restored afterwards, or all later draws would land there too.
    glDepthRangef(1, 1);
    DrawInstances({{.Geometry = &stage.Light.SkyMaterial->SkyMesh()}, 0, 1}, stage.TopRowFirst);
    glDepthRangef(0, 1);
}

void CameraPass::DrawBatch(const Stage& stage, const DrawQueue::Batch& batch) {
    const DrawQueue::State& state = batch.Shared;
    const Material& material = *state.Surface;
    if (state.Image && !_uploads.Bind(*state.Image)) return;
    SetEnabled(GL_DEPTH_TEST, material.DepthTest);
    SetEnabled(GL_CULL_FACE, !material.TwoSided);
    SetEnabled(GL_BLEND, state.Blended);

    // Lays down depth without colour first, so that only the nearest surface blends and a faded
    // object does not show its own inside. The colour pass then meets equal depths, which
    // GL_LEQUAL lets through.
    if (state.Faded && !material.Additive) {
        Use(DepthOnly, stage);
        glDepthMask(GL_TRUE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        DrawInstances(batch, stage.TopRowFirst);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }

    // A lit, textured material with soft shadows gives 2 + 16 + 4 + 8 = 30. Water takes precedence
    // over an image.
    unsigned features = material.Kind == Shading::Water ? Water : state.Image ? Textured : 0;
    if (material.Kind == Shading::Lit) features |= Lit | (state.Faceted ? Faceted : 0);
    if (state.Shadowed) features |= Shadowed | (_quality.SoftShadows ? SoftShadows : 0);
    Program& program = Use(features, stage);
    // Set for each batch, because batches share programs and Use may return early with the last
    // batch's values still in place. FogPlane here overrides the one from Use.
    program.Set("Coverage", material.Additive ? 0.f : 1.f);
    program.Set("SunColor", state.Sunlit ? stage.Light.SunColor : Vec3(0));
    program.Set("Glow", material.Glow);
    program.Set("Flow", material.Flow * float(Time::Now()));
    program.Set("FogPlane", material.Fog ? stage.FogPlane : Vec4(0));
    // Blended surfaces leave the depth alone, so they do not hide what is drawn after them.
    glDepthMask(!state.Blended);
    DrawInstances(batch, stage.TopRowFirst);
}

Program& CameraPass::Use(unsigned features, const Stage& stage) {
    auto found = _programs.find(features);
    if (found == _programs.end())
        found =
            _programs.try_emplace(features, DefinesFor(features) + shaders::SurfaceLight, shaders::SurfaceVertex, shaders::SurfaceFragment)
                .first;
    Program& program = found->second;
    // Uniforms stay with their program, so they are sent only when the features change or Upload
    // has run since.
    if (std::exchange(_featuresInUse, features) == features) return program;

    const Sky& air = stage.Light.Air();
    const Vec3 toSun = stage.Light.SunRotation * Vec3(0, 0, -1), toEye = -stage.Viewpoint.Forward();
    program.Use();
    // The flip for top-row-first targets also reverses the winding, which DrawInstances makes up
    // for.
    program.Set("ViewProjection", glm::scale(Mat4(1), {1, stage.TopRowFirst ? -1 : 1, 1}) * stage.Viewpoint.WorldToClip());
    program.Set("FogPlane", stage.FogPlane);
    program.Set("FogColor", Vec3(ToVec4(air.FogColor())));
    program.Set("SkyColor", Vec3(ToVec4(air.Fill)));
    program.Set("BounceColor", Vec3(ToVec4(air.Bounce)));
    program.Set("ToSun", toSun);
    program.Set("ToEye", toEye);
    // With the sun exactly opposite the eye the sum is zero and cannot be normalised.
    program.Set("Halfway", toSun == -toEye ? toEye : glm::normalize(toSun + toEye));
    if (stage.Sun) {
        // Maps -1..1 to 0..1: -1 becomes 0 and 1 becomes 1.
        const Mat4 clipToTexture = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
        const float texel = 1 / float(stage.Shadows->Size());
        program.Set("WorldToShadow", clipToTexture * stage.Sun->WorldToClip());
        // The map spans twice HalfHeight, so this is two texels in world units: with 2048 texels
        // and a HalfHeight of 32, 2 * 64 / 2048 = 0.0625.
        program.Set("ShadowOffset", ShadowOffsetTexels * texel * 2 * stage.Sun->Optics().HalfHeight);
        program.Set("ShadowTexel", texel);
        program.Set("ShadowMap", ShadowMapUnit);
    }
    return program;
}

// Every run of draw calls starts here, so this is also where the last stage's uniforms are forgotten.
void CameraPass::Upload(std::span<const DrawQueue::Instance> instances) {
    // Otherwise an unlit, untextured blended batch, which has features 0 like the sky, would be
    // drawn with the sky's camera.
    _featuresInUse.reset();
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size_bytes()), instances.data(), GL_STREAM_DRAW);
}

void CameraPass::DrawInstances(const DrawQueue::Batch& batch, bool topRowFirst) {
    using Instance = DrawQueue::Instance;
    const Mesh& mesh = *batch.Shared.Geometry;
    _uploads.Bind(mesh);
    // Attributes refer to the buffer bound when they are set, so the instances must be bound after
    // the mesh.
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    GLuint location = FirstInstanceAttribute;
    const auto feed = [&](GLenum type, size_t offset) {
        // The batch's first instance goes into the offset, since the draw call below starts
        // counting at 0.
        SetAttribute(location, 4, type, sizeof(Instance), batch.FirstInstance * sizeof(Instance) + offset);
        glVertexAttribDivisor(location++, 1);
    };
    // Rows take locations 5 to 7, the tint 8 and the three byte colours 9 to 11, in the order the
    // vertex shader must declare them.
    for (size_t row = 0; row < 3; ++row) feed(GL_FLOAT, offsetof(Instance, Rows) + row * sizeof(Vec4));
    feed(GL_FLOAT, offsetof(Instance, Tint));
    for (size_t offset : {offsetof(Instance, Accent), offsetof(Instance, Trim), offsetof(Instance, Paint)}) feed(GL_UNSIGNED_BYTE, offset);

    // Fronts are clockwise. A mirrored instance or a flipped picture reverses that, and both
    // together cancel out.
    glFrontFace(batch.Shared.Mirrored == topRowFirst ? GL_CW : GL_CCW);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(mesh.Indices.size()), GL_UNSIGNED_INT, nullptr, GLsizei(batch.InstanceCount));
    ++_stats.DrawCalls;
    // DrawPicture reads this count to decide when to flush. 300 indices drawn 10 times add 1000.
    _stats.Triangles += int(mesh.Indices.size() / 3 * batch.InstanceCount);
}

}  // namespace rt::gl
