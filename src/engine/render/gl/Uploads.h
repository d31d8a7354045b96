#pragma once

#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/model/Mesh.h"
#include "engine/render/surface/Texture.h"

namespace rt::gl {

/// The GPU's copies of meshes and textures: made on first use, refreshed on change, dropped with their source.
class Uploads {
public:
    /// Binds the mesh's vertex array, with attributes 0 to 4 set.
    void Bind(const Mesh& mesh);
    /// Binds to the active unit. False for a render texture that no camera has drawn into yet.
    bool Bind(const Texture& texture);
    /// Its texture changes only when the framebuffer is resolved, so it never shows a picture half drawn.
    const Framebuffer& TargetFor(const RenderTexture& texture, int samples);

    /// Called once a frame, so that an unloaded scene's copies go with it instead of raising the peak of memory.
    void DropOrphans();
    /// Of meshes and textures since the last call.
    size_t TakeUploadedBytes() { return std::exchange(_uploadedBytes, 0); }

private:
    template <class T>
    struct Copy {
        std::weak_ptr<uint64_t> Source;  ///< also keeps the key's address from being reused
        uint64_t Revision = 0;
        std::optional<T> Object;
    };
    template <class T>
    using Copies = std::unordered_map<const uint64_t*, Copy<T>>;

    struct MeshBuffers {
        VertexArrayObject Layout;
        BufferObject Vertices, Indices;
    };

    template <class T>
    static Copy<T>& CopyOf(const Revision& source, Copies<T>& copies);

    Copies<MeshBuffers> _meshes;
    Copies<TextureObject> _textures;
    Copies<Framebuffer> _targets;
    size_t _uploadedBytes = 0;
};

}  // namespace rt::gl
