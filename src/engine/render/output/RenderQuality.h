#pragma once

#include <cstddef>

namespace rt {

struct RenderQuality {
    int Samples = 4;  ///< per pixel; 1 turns multisampling off
    int ShadowMapSize = 2048;
    bool SoftShadows = true;
    int FlushTriangles = 0;  ///< how many triangles of a picture are handed on at a time; 0 waits for the whole picture

    static constexpr RenderQuality Best() { return {}; }
    /// What a software rasteriser can do at 60 frames a second.
    static constexpr RenderQuality Fast() { return {1, 768, false, 8000}; }
};

/// The work of the last frame, shadow maps included and the overlay aside.
struct RenderStats {
    int DrawCalls = 0;
    int Triangles = 0;
    size_t UploadedBytes = 0;  ///< of meshes and textures handed to the graphics driver
};

}  // namespace rt
