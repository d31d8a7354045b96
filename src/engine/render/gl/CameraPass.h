#pragma once

#include <map>
#include <optional>

#include "engine/render/gl/Program.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/Uploads.h"
#include "engine/render/output/RenderQuality.h"
#include "engine/render/view/DrawQueue.h"
#include "engine/render/view/Lighting.h"

namespace rt {
class Camera;
}

namespace rt::gl {

/// Draws what one camera sees: the shadow map, opaque things, the sky behind them, then blended things.
class CameraPass {
public:
    struct Target {
        GLuint Framebuffer = 0;
        PixelRect Viewport;
        bool TopRowFirst = false;  ///< as textures are; OpenGL's own order is the other way up
    };

    /// A picture drawn over several frames, so that a camera seen only every few frames makes no one frame slow: first
    /// its shadow map, then a share of its opaque meshes a frame. Every step looks from where the first one stood.
    struct Spread {
        int Step = 0;  ///< the next one; 0 starts a picture
        std::optional<View> Viewpoint, Sun;
        std::optional<ShadowMap> Shadows;
    };

    CameraPass(Uploads& uploads, const RenderQuality& quality, RenderStats& stats) : _uploads(uploads), _quality(quality), _stats(stats) {}

    void Draw(const Camera& camera, const Target& target);
    /// Takes the next step of `spread`; true once its picture is whole.
    bool DrawStep(const Camera& camera, const Target& target, Spread& spread);

private:
    /// What holds for every draw call of one view.
    struct Stage {
        const View& Viewpoint;
        const Lighting& Light;
        bool TopRowFirst = false;
        Vec4 FogPlane{0};
        const View* Sun = nullptr;  ///< of the shadow map, if there is one
        const ShadowMap* Shadows = nullptr;
    };

    View ViewOf(const Camera& camera, const Lighting& lighting, const Target& target) const;
    ShadowMap& Fit(std::optional<ShadowMap>& map) const;
    View DrawShadowMap(const Camera& camera, const View& view, const Lighting& lighting, const ShadowMap& map);
    /// Draws one of `parts` shares of the opaque meshes; the first also clears and draws the sky, the last what is blended.
    void DrawPicture(const Camera& camera, const Stage& stage, const Target& target, int part, int parts);
    void DrawSky(const Stage& stage);
    void DrawBatch(const Stage& stage, const DrawQueue::Batch& batch);

    Program& Use(unsigned features, const Stage& stage);
    void Upload(std::span<const DrawQueue::Instance> instances);
    void DrawInstances(const DrawQueue::Batch& batch, bool topRowFirst);

    Uploads& _uploads;
    const RenderQuality& _quality;
    RenderStats& _stats;
    std::map<unsigned, Program> _programs;  ///< by features, compiled on first use
    std::optional<unsigned> _featuresInUse;
    std::optional<ShadowMap> _shadowMap;
    BufferObject _instances;
};

}  // namespace rt::gl
