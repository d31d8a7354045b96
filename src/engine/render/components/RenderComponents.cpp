/*
 * Hands the concrete drawing and effect components to the registry. Drawable and CameraFilter are
 * abstract and so not listed; a new component must join one of these lists before data can name
 * it.
 */
#include "engine/render/components/RenderComponents.h"

#include "engine/render/components/Camera.h"
#include "engine/render/components/Light.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/effects/Animator.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/effects/VideoPlayer.h"
#include "engine/scene/data/Registry.h"

namespace rt {

void RegisterRenderComponents() {
    Registry::Add<Camera, Skybox, Light, MeshRenderer, BlendShapeRenderer>();
    Registry::Add<LineRenderer, TrailRenderer, ParticleSystem, Animator, VideoPlayer>();
}

}  // namespace rt
