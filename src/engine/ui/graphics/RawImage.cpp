/*
 * Draws its source texture over the whole rectangle, tinted.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/Painter.h"

namespace rt {

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("RenderTextureSize", _renderTextureSize);
    // A source that is already set is kept, and a size below one pixel either way creates nothing.
    if (!Source && _renderTextureSize.x >= 1 && _renderTextureSize.y >= 1)
        Source = std::make_shared<RenderTexture>(int(_renderTextureSize.x), int(_renderTextureSize.y));
}

void RawImage::Paint(Painter& painter) const {
    if (Source) painter.Quad({Source}, Frame().LocalRect(), Tint);
}

}  // namespace rt
