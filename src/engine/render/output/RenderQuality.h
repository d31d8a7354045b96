#pragma once

namespace rt {

struct RenderQuality {
    int Samples = 4;  ///< per pixel; 1 turns multisampling off
    int ShadowMapSize = 2048;
    bool SoftShadows = true;

    static constexpr RenderQuality Best() { return {}; }
    /// What a software rasteriser can do at 60 frames a second.
    static constexpr RenderQuality Fast() { return {1, 768, false}; }
};

/// The work of the last frame, shadow maps included and the overlay aside.
struct RenderStats {
    int DrawCalls = 0;
    int Triangles = 0;
};

}  // namespace rt
