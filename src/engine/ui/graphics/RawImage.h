#pragma once

#include <memory>

#include "engine/render/surface/Texture.h"
#include "engine/ui/graphics/Graphic.h"

namespace rt {

/// Shows a texture, such as a camera's picture or a video. Without one it shows nothing.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> Source;

    void Describe(Fields& fields) override;

    /// The source, if a camera can draw into it.
    std::shared_ptr<RenderTexture> Target() const { return std::dynamic_pointer_cast<RenderTexture>(Source); }

    void Paint(Painter& painter) const override;

private:
    Vec2 _renderTextureSize{0};  ///< pixels; if given, the image starts with a render texture of its own
};

}  // namespace rt
