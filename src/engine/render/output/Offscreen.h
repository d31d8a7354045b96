#pragma once

#include <memory>
#include <optional>

#include "engine/render/output/DrawList.h"
#include "engine/render/output/RenderQuality.h"

namespace rt {

/// Draws the world without a display, for screenshots, icons, clips and benchmarks. There can be one at a time.
class Offscreen {
public:
    /// Throws `GraphicsError` where there is no OpenGL. Without a quality it takes the one that a window would.
    explicit Offscreen(std::optional<RenderQuality> quality = RenderQuality::Best());
    ~Offscreen();

    void SetQuality(RenderQuality quality);

    /// The view of all cameras with the overlay on top; see Picture.h for saving it.
    Texture Capture(const DrawList& overlay, int width, int height);
    /// Does the work of one frame of a window of that size, and keeps no picture; for timing. As a window does, it waits for the
    /// last frame's pixels, then hands this one on.
    void Draw(const DrawList& overlay, int width, int height);
    const RenderStats& Stats() const;

private:
    struct Device;
    std::unique_ptr<Device> _device;
};

}  // namespace rt
