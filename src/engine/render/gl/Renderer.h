#pragma once

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/gl/CameraPass.h"
#include "engine/render/gl/OverlayPass.h"

namespace rt::gl {

/// Draws the current world through all its cameras, then an overlay. Needs a current context throughout its life.
class Renderer {
public:
    Renderer();

    /// Starts out as the best that this driver can keep up.
    RenderQuality Quality;

    /// Draws into part of the window; the rest of it is letterbox. It hands the frame on without waiting for its pixels, so that
    /// the cores of a software rasteriser finish them while the game's thread works out the next frame.
    void Draw(const DrawList& overlay, PixelRect viewport);
    /// The same into a buffer that nobody sees. As a window shows the last frame before it draws the next, it first waits for the
    /// last frame's pixels.
    void DrawUnseen(const DrawList& overlay, int width, int height);
    /// Draws into a picture, which is transparent where nothing is drawn. Camera filters hold no frame back.
    Texture Capture(const DrawList& overlay, int width, int height);

    const RenderStats& Stats() const { return _stats; }

private:
    void DrawFrame(const DrawList& overlay, GLuint framebuffer, PixelRect viewport, Vec4 blank, bool filtered);
    CameraPass::Spread& SpreadOf(Camera& camera);
    int Samples() const { return std::min(Quality.Samples, _mostSamples); }

    RenderStats _stats;
    int _mostSamples = 1;
    Uploads _uploads;
    CameraPass _cameraPass{_uploads, Quality, _stats};
    OverlayPass _overlayPass{_uploads};
    std::optional<Framebuffer> _multisampled, _picture;
    /// Kept by handle, so that a camera made where a removed one stood starts a picture of its own.
    struct CameraSpread {
        Handle<Camera> Owner;
        CameraPass::Spread Spread;
    };
    std::vector<CameraSpread> _spreads;
};

}  // namespace rt::gl
