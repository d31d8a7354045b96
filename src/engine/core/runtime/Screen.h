#pragma once

#include "engine/core/Math.h"

namespace rt {

/// The size of the picture in pixels, with or without a window.
class Screen {
public:
    static constexpr IVec2 DefaultSize{540, 960};

    static int Width() { return _size.x; }
    static int Height() { return _size.y; }
    static Vec2 Size() { return _size; }
    static void Resize(IVec2 size) { _size = glm::max(size, 1); }

private:
    static inline IVec2 _size = DefaultSize;
};

}  // namespace rt
