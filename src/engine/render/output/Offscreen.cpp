/*
 * Owns a hidden window of 1 by 1 with its context and renderer, and passes each request on to that
 * renderer along with the size wanted.
 */
#include "engine/render/output/Offscreen.h"

#include "engine/render/gl/Context.h"
#include "engine/render/gl/Renderer.h"

namespace rt {

// Members are built from the top and destroyed from the bottom, so the renderer goes before its
// context and the context before the video.
struct Offscreen::Device {
    gl::Video Video{"offscreen"};
    gl::Context Context{"", 1, 1, SDL_WINDOW_HIDDEN};
    gl::Renderer Renderer;
};

Offscreen::Offscreen(std::optional<RenderQuality> quality) : _device(std::make_unique<Device>()) {
    if (quality) SetQuality(*quality);
}

// Defaulted here because `unique_ptr` needs the complete `Device` to delete it.
Offscreen::~Offscreen() = default;

void Offscreen::SetQuality(RenderQuality quality) { _device->Renderer.Quality = quality; }

Texture Offscreen::Capture(const DrawList& overlay, int width, int height) { return _device->Renderer.Capture(overlay, width, height); }

void Offscreen::Draw(const DrawList& overlay, int width, int height) { _device->Renderer.DrawUnseen(overlay, width, height); }

const RenderStats& Offscreen::Stats() const { return _device->Renderer.Stats(); }

}  // namespace rt
