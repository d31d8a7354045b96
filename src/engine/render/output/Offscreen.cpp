#include "engine/render/output/Offscreen.h"

#include "engine/render/gl/Context.h"
#include "engine/render/gl/Renderer.h"

namespace rt {

struct Offscreen::Device {
    gl::Video Video{"offscreen"};
    gl::Context Context{"", 1, 1, SDL_WINDOW_HIDDEN};
    gl::Renderer Renderer;
};

Offscreen::Offscreen(RenderQuality quality) : _device(std::make_unique<Device>()) { SetQuality(quality); }

Offscreen::~Offscreen() = default;

void Offscreen::SetQuality(RenderQuality quality) { _device->Renderer.Quality = quality; }

Texture Offscreen::Capture(const DrawList& overlay, int width, int height) { return _device->Renderer.Capture(overlay, width, height); }

const RenderStats& Offscreen::Stats() const { return _device->Renderer.Stats(); }

}  // namespace rt
