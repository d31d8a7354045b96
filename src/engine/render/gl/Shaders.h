#pragma once

/// GLSL ES 3.00 sources, without their version line. All blending is premultiplied.
namespace rt::gl::shaders {

extern const char* const SurfaceLight;  ///< goes before both of the next two
extern const char* const SurfaceVertex;
extern const char* const SurfaceFragment;
extern const char* const OverlayVertex;
extern const char* const OverlayFragment;

}  // namespace rt::gl::shaders
