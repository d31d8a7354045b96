#include "engine/render/gl/ShadowMap.h"

#include <cmath>
#include <limits>

namespace rt::gl {
namespace {

constexpr float CasterReach = 40;   ///< how far towards the sun something out of view can be and still cast a shadow into it
constexpr float SizeStep = 1.125f;  ///< the map's extent grows in such steps as the camera turns

}  // namespace

ShadowMap::ShadowMap(int size) : _size(size), _depth(MakeTexture(GL_DEPTH_COMPONENT16, size, size)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
}

View ShadowMap::Frame(const View& camera, float depth, Quat sun) const {
    Vec3 low(std::numeric_limits<float>::max()), high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 viewport(corner & 1, corner >> 1 & 1, corner & 4 ? depth : camera.Optics().Near);
        const Vec3 seen = glm::conjugate(sun) * camera.ViewportToWorld(viewport);
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    const float extent = std::pow(SizeStep, std::ceil(std::log(std::max(high.x - low.x, high.y - low.y)) / std::log(SizeStep)));
    const float texel = extent / float(_size);
    const Vec2 centre = glm::round(Vec2(low + high) / 2.f / texel) * texel;
    return {sun * Vec3(centre, low.z - CasterReach), sun, {true, extent / 2, 0, high.z - low.z + CasterReach}, Vec2(float(_size))};
}

}  // namespace rt::gl
