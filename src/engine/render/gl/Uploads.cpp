/*
 * Finds or makes the GL copy of a mesh, texture or render target, keyed by the address of its
 * source's revision counter. A mesh is uploaded again when its revision number differs, a texture
 * where its region is dirty, and a target is rebuilt when its size or sample count no longer
 * matches. Both Bind functions leave what they found bound and add to one byte total.
 */
#include "engine/render/gl/Uploads.h"

namespace rt::gl {

template <class T>
Uploads::Copy<T>& Uploads::CopyOf(const Revision& source, Copies<T>& copies) {
    const auto [entry, isNew] = copies.try_emplace(source.Counter().get());
    if (isNew) entry->second.Source = source.Counter();
    return entry->second;
}

void Uploads::Bind(const Mesh& mesh) {
    auto& copy = CopyOf(mesh.Version(), _meshes);
    // A first upload counts as static; a mesh that comes back for a second has shown that it
    // changes.
    const GLenum usage = copy.Object ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    if (!copy.Object) copy.Object.emplace();
    // Bound before the early return, as drawing needs it, and before the index buffer, whose
    // binding the vertex array records.
    glBindVertexArray(copy.Object->Layout);
    // Stores the new revision and compares the old one: a copy at 3 with the counter at 5 uploads,
    // and is at 5 from then on.
    if (std::exchange(copy.Revision, *mesh.Version().Counter()) == *mesh.Version().Counter()) return;

    _uploadedBytes += std::span(mesh.Vertices).size_bytes() + std::span(mesh.Indices).size_bytes();
    glBindBuffer(GL_ARRAY_BUFFER, copy.Object->Vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(mesh.Vertices).size_bytes()), mesh.Vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.Object->Indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(mesh.Indices).size_bytes()), mesh.Indices.data(), usage);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Normal));
    SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Tint));
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Finish));
}

bool Uploads::Bind(const Texture& texture) {
    // Without pixels or an earlier upload it is taken for a render texture.
    if (texture.Pixels().empty() && !_textures.contains(texture.Version().Counter().get())) {
        const auto& target = CopyOf(texture.Version(), _targets).Object;
        if (target) glBindTexture(GL_TEXTURE_2D, target->Image());
        return target.has_value();
    }

    auto& copy = CopyOf(texture.Version(), _textures);
    PixelRect dirty = texture.TakeDirtyRegion();
    if (!copy.Object) {
        copy.Object = MakeTexture(GL_RGBA8, texture.Width(), texture.Height());
        // New storage has undefined contents, so the whole picture goes up, whatever was dirty.
        dirty = {0, 0, texture.Width(), texture.Height()};
    }
    glBindTexture(GL_TEXTURE_2D, *copy.Object);
    if (!dirty.IsEmpty()) {
        _uploadedBytes += size_t(dirty.Width) * size_t(dirty.Height) * sizeof(Pixel);
        // Rows of the region lie a full texture width apart in memory: at width 256, a region at
        // (8, 2) starts at pixel 520.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.Width());
        glTexSubImage2D(GL_TEXTURE_2D, 0, dirty.X, dirty.Y, dirty.Width, dirty.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                        &texture.Pixels()[size_t(dirty.Y * texture.Width() + dirty.X)]);
    }
    // Also when nothing changed: it may have been sealed since its last upload.
    texture.Uploaded();
    return true;
}

const Framebuffer& Uploads::TargetFor(const RenderTexture& texture, int samples) {
    // The same entry that Bind looks up for a texture without pixels.
    auto& target = CopyOf(texture.Version(), _targets).Object;
    if (!target || !target->Matches(texture.Width(), texture.Height(), samples))
        target.emplace(texture.Width(), texture.Height(), samples, true);
    return *target;
}

void Uploads::DropOrphans() {
    const auto isOrphan = [](const auto& entry) { return entry.second.Source.expired(); };
    std::erase_if(_meshes, isOrphan);
    std::erase_if(_textures, isOrphan);
    std::erase_if(_targets, isOrphan);
}

}  // namespace rt::gl
