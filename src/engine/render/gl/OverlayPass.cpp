/*
 * Streams a whole draw list into one vertex and one index buffer, then draws it in viewport pixels
 * counted from the lower left. Draw and Copy both go through Begin for the upload and the state
 * they share, and each then sets blending for itself. The target framebuffer must be bound
 * beforehand.
 */
#include "engine/render/gl/OverlayPass.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/gl/Shaders.h"

namespace rt::gl {
namespace {

void DrawBatch(const DrawList::Batch& batch) {
    // With an index buffer bound, the pointer is a byte offset: a FirstIndex of 6 starts at byte
    // 24.
    glDrawElements(GL_TRIANGLES, GLsizei(batch.IndexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.FirstIndex * sizeof(uint32_t)));
}

}  // namespace

OverlayPass::OverlayPass(Uploads& uploads)
    : _uploads(uploads),
      _plain("", shaders::OverlayVertex, shaders::OverlayFragment),
      _textured("#define TEXTURED\n", shaders::OverlayVertex, shaders::OverlayFragment) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // The vertex array remembers this binding, so Begin binds only the vertex buffer again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, Position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, Uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex2D), offsetof(Vertex2D, Tint));
}

void OverlayPass::Draw(const DrawList& list, PixelRect viewport) {
    Begin(list, viewport);
    glEnable(GL_BLEND);
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.Image && !_uploads.Bind(*batch.Image)) continue;
        (batch.Image ? _textured : _plain).Use();
        SetEnabled(GL_SCISSOR_TEST, batch.Clip.has_value());
        // Clips are relative to the viewport, while the scissor counts from the framebuffer's
        // corner: X 10 in a viewport at 100 becomes 110.
        if (batch.Clip) glScissor(viewport.X + batch.Clip->X, viewport.Y + batch.Clip->Y, batch.Clip->Width, batch.Clip->Height);
        DrawBatch(batch);
    }
    // Left on, the last clip would also cut the next glClear.
    glDisable(GL_SCISSOR_TEST);
}

void OverlayPass::Copy(const Framebuffer& source, PixelRect viewport) {
    const auto corner = [&](float u, float v) { return Vertex2D{Vec2(u, v) * Vec2(viewport.Width, viewport.Height), {u, v}}; };
    DrawList quad;
    quad.AddQuad(nullptr, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    Begin(quad, viewport);
    // Without blending the source's alpha is written too, so a transparent capture stays
    // transparent.
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, source.Image());
    _textured.Use();
    DrawBatch(quad.Batches().front());
}

void OverlayPass::Begin(const DrawList& list, PixelRect viewport) {
    glViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.Vertices().size_bytes()), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.Indices().size_bytes()), list.Indices().data(), GL_STREAM_DRAW);
    // Uniforms belong to a program, so both variants need the matrix, and Set needs its program in
    // use.
    for (Program* program : {&_plain, &_textured}) {
        program->Use();
        program->Set("ViewProjection", glm::ortho(0.f, float(viewport.Width), 0.f, float(viewport.Height)));
    }
}

}  // namespace rt::gl
