#pragma once

#include "engine/render/gl/Object.h"
#include "engine/render/view/View.h"

namespace rt::gl {

/// The depth of the world as the sun sees it.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    int Size() const { return _size; }
    GLuint Depth() const { return _depth; }
    GLuint Target() const { return _target; }

    /// The sun's view of what `camera` sees up to `depth`. It moves in whole texels, so that shadows do not crawl.
    View Frame(const View& camera, float depth, Quat sun) const;

private:
    int _size;
    TextureObject _depth;
    FramebufferObject _target;
};

}  // namespace rt::gl
