/*
 * Ties a particle cloud to a node. Late updates move the particles, and submitting rebuilds the
 * mesh from those still alive, turned towards the queue's viewpoint. Both must agree on the space
 * they work in: the node's own or the world's.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/core/runtime/Time.h"
#include "engine/render/view/DrawQueue.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"

namespace rt {

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetNode().FindAllInChildren<ParticleSystem>()) system->StartEmitting();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetNode().FindAllInChildren<ParticleSystem>()) system->_cloud.StopEmitting();
}

void ParticleSystem::StartEmitting() {
    if (!IsPlaying()) _cloud.Start();
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (PlayOnEnable) StartEmitting();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    _cloud.StopEmitting();
    _cloud.Clear();
}

void ParticleSystem::OnLateUpdate() {
    // Stepping goes on after the emission has ended, until the last particle is gone.
    if (IsPlaying() || ParticleCount() > 0) _cloud.Step(Time::Delta(), LocalSpace ? Mat4(1) : GetNode().LocalToWorld());
}

void ParticleSystem::Submit(DrawQueue& queue) {
    if (ParticleCount() == 0 || !queue.Takes(*SharedMaterial())) return;
    // Build wants its axes in the particles' space. If node and camera are both turned 90 degrees
    // about Y, this gives no rotation, and toWorld then adds the node's 90.
    const Quat facing = (LocalSpace ? glm::conjugate(GetNode().Rotation()) : NoRotation) * queue.Viewpoint().Rotation();
    const Mat4 toWorld = LocalSpace ? GetNode().LocalToWorld() : Mat4(1);
    _cloud.Build(facing * Vec3(1, 0, 0), facing * Vec3(0, 1, 0), _mesh, &queue, toWorld);
    queue.Add(*this, _mesh, toWorld);
}

void ParticleSystem::Describe(Fields& fields) {
    fields("PlayOnEnable", PlayOnEnable);
    fields("LocalSpace", LocalSpace);
    _cloud.Settings.Describe(fields);
    Drawable::Describe(fields);
}

}  // namespace rt
