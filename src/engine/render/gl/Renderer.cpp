/*
 * Renders a frame in a fixed order: cameras with a target texture, then those for the screen, then
 * the overlay. Draw, DrawUnseen and Capture differ in the framebuffer, background and use of
 * filters that they hand to DrawFrame. Construction reads the driver's facts first, as they pick
 * the starting quality and decide whether worker threads are slowed. The overlay relies on the
 * blend function that is set there.
 */
#include "engine/render/gl/Renderer.h"

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/components/Camera.h"
#include "engine/render/output/GraphicsFacts.h"
#include "engine/scene/Node.h"

namespace rt::gl {
namespace {

constexpr Vec4 Letterbox{0.133f, 0.188f, 0.29f, 1};

std::string TextOf(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // glGetString returns null on failure, which a std::string can not be built from.
    return text ? text : "";
}

/// Asks the driver of the current context, and tells the rest of the game.
const GraphicsFacts& ReadGraphicsFacts() {
    GraphicsFacts facts{.Vendor = TextOf(GL_VENDOR),
                        .Renderer = TextOf(GL_RENDERER),
                        .Version = TextOf(GL_VERSION),
                        .ShadingLanguage = TextOf(GL_SHADING_LANGUAGE_VERSION)};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.MaxTextureSize);
    glGetIntegerv(GL_MAX_SAMPLES, &facts.MaxSamples);
    facts.IsSoftware = std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                                           [&](const char* known) { return facts.Renderer.find(known) != std::string::npos; });
    GraphicsFacts::Set(std::move(facts));
    return GraphicsFacts::Current();
}

/// The software rasteriser's workers shade pixels while the game's thread feeds them the next triangles, and there are as
/// many of them as cores. At the same priority they would take turns with the game's thread, which holds them all up; a
/// little below it, they take what it leaves.
void YieldToGameThread() {
    constexpr int Lower = 5;
    // Taken from the caller and not from each worker, so a second renderer does not lower them
    // again: 0 gives 5 both times.
    const int niceness = getpriority(PRIO_PROCESS, 0) + Lower;  // the calling thread's, plus a little
    std::error_code failed;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task", failed)) {
        std::string name;
        std::getline(std::ifstream(thread.path() / "comm"), name);
        if (name.starts_with("llvmpipe")) setpriority(PRIO_PROCESS, id_t(std::stoul(thread.path().filename().string())), niceness);
    }
}

CameraFilter* FilterOf(const Camera& camera) {
    auto* filter = camera.GetNode().Get<CameraFilter>();
    return filter && filter->IsEnabled() ? filter : nullptr;
}

const Framebuffer& Fit(std::optional<Framebuffer>& buffer, int width, int height, int samples) {
    if (!buffer || !buffer->Matches(width, height, samples)) buffer.emplace(width, height, samples);
    return *buffer;
}

void Blank(GLuint framebuffer, Vec4 color) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClearColor(color.r, color.g, color.b, color.a);
    // A clear ignores the viewport, so the letterbox around it is filled as well. Depth is left
    // alone.
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Renderer::Renderer() : Quality(ReadGraphicsFacts().IsSoftware ? RenderQuality::Fast() : RenderQuality::Best()) {
    glGetIntegerv(GL_MAX_SAMPLES, &_mostSamples);
    // Colours arrive already multiplied by alpha: half-covering red (0.5, 0, 0, 0.5) over white
    // gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    if (GraphicsFacts::Current().IsSoftware) YieldToGameThread();
}

void Renderer::Draw(const DrawList& overlay, PixelRect viewport) {
    DrawFrame(overlay, 0, viewport, Letterbox, true);
    glFlush();
}

void Renderer::DrawUnseen(const DrawList& overlay, int width, int height) {
    glFinish();
    // With one sample and no buffer of its own, Name is the texture's framebuffer, so nothing
    // needs resolving.
    DrawFrame(overlay, Fit(_picture, width, height, 1).Name(), {0, 0, width, height}, Letterbox, true);
    glFlush();
}

Texture Renderer::Capture(const DrawList& overlay, int width, int height) {
    DrawFrame(overlay, Fit(_picture, width, height, 1).Name(), {0, 0, width, height}, Vec4(0), false);
    std::vector<Pixel> pixels(size_t(width) * size_t(height));
    // DrawFrame leaves its framebuffer bound, which is where this reads from.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Texture picture(width, height);
    for (int row = 0; row < height; ++row) picture.Write({0, height - 1 - row, width, 1}, std::span(pixels).subspan(size_t(row * width)));
    return picture;
}

// The reference holds only until the list next grows or shrinks, so be done with it before asking
// for another camera's.
CameraPass::Spread& Renderer::SpreadOf(Camera& camera) {
    const auto found = std::ranges::find(_spreads, &camera, [](const CameraSpread& entry) { return entry.Owner.Get(); });
    return found != _spreads.end() ? found->Spread : _spreads.emplace_back(CameraSpread{&camera, {}}).Spread;
}

void Renderer::DrawFrame(const DrawList& overlay, GLuint framebuffer, PixelRect viewport, Vec4 blank, bool filtered) {
    _stats = {};
    _uploads.DropOrphans();
    std::vector<Camera*> cameras = Roster<Camera>::Copy();
    // Lower depths draw first, and cameras of equal depth keep their roster order.
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);

    std::erase_if(_spreads, [&](const CameraSpread& entry) { return std::ranges::find(cameras, entry.Owner.Get()) == cameras.end(); });
    for (Camera* camera : cameras) {
        const auto& texture = camera->TargetTexture;
        if (!texture) continue;
        // A camera that lets only some frames through draws each picture over the frames that it holds back.
        CameraFilter* filter = filtered ? FilterOf(*camera) : nullptr;
        const bool passes = !filter || filter->PassesFrame(), drawn = _uploads.Bind(*texture);
        CameraPass::Spread& spread = SpreadOf(*camera);
        // With a picture to show and none under way, a held-back frame is skipped. Once Step is
        // not 0, drawing goes on even in frames that the filter holds back.
        if (filter && drawn && spread.Step == 0 && !passes) continue;
        const Framebuffer& target = _uploads.TargetFor(*texture, Samples());
        const CameraPass::Target into{target.Name(), {0, 0, texture->Width(), texture->Height()}, true};
        if (filter && drawn) {
            // Resolved only when DrawStep returns true, so steps before that do not reach the
            // texture from here.
            if (_cameraPass.DrawStep(*camera, into, spread)) target.Resolve();
            continue;
        }
        // A first or unfiltered picture is drawn whole, which abandons one in progress.
        spread.Step = 0;
        _cameraPass.Draw(*camera, into);
        target.Resolve();
    }

    // The overlay has soft edges of its own, so only the world goes through the multisampled buffer.
    const Framebuffer* scene = Samples() > 1 ? &Fit(_multisampled, viewport.Width, viewport.Height, Samples()) : nullptr;
    // Needed even with a scene buffer, as that covers the viewport only and not the letterbox
    // around it.
    Blank(framebuffer, blank);
    if (scene) Blank(scene->Name(), blank);
    const CameraPass::Target screen =
        scene ? CameraPass::Target{scene->Name(), {0, 0, viewport.Width, viewport.Height}} : CameraPass::Target{framebuffer, viewport};
    for (Camera* camera : cameras)
        if (!camera->TargetTexture) _cameraPass.Draw(*camera, screen);

    if (scene) scene->Resolve();
    // Resolve leaves the scene's own texture bound for drawing, so the target is bound again
    // before the copy.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (scene) _overlayPass.Copy(*scene, viewport);
    _overlayPass.Draw(overlay, viewport);
    _stats.UploadedBytes = _uploads.TakeUploadedBytes();
}

}  // namespace rt::gl
