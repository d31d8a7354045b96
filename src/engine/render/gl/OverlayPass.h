#pragma once

#include "engine/render/gl/Program.h"
#include "engine/render/gl/Uploads.h"
#include "engine/render/output/DrawList.h"

namespace rt::gl {

/// Draws flat triangles into the bound framebuffer.
class OverlayPass {
public:
    explicit OverlayPass(Uploads& uploads);

    void Draw(const DrawList& list, PixelRect viewport);
    /// Replaces the viewport's pixels with those of a resolved framebuffer.
    void Copy(const Framebuffer& source, PixelRect viewport);

private:
    void Begin(const DrawList& list, PixelRect viewport);

    Uploads& _uploads;
    Program _plain, _textured;
    VertexArrayObject _layout;
    BufferObject _vertices, _indices;
};

}  // namespace rt::gl
