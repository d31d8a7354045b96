/*
 * Joins physics, tweens, storage, audio, HTTP and UI to the phases of the world's frame. The
 * constructor opens the folders and subscribes each system, and from then on Step drives them all
 * through the world. Quit and destruction are separate: only Quit runs the quit hooks and waits
 * for the disk.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/runtime/Time.h"
#include "engine/net/Http.h"
#include "engine/physics/colliders/WheelCollider.h"
#include "engine/physics/world/Simulation.h"
#include "engine/render/components/RenderComponents.h"
#include "engine/scene/data/Assets.h"
#include "engine/scene/data/Registry.h"
#include "engine/storage/Storage.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace rt {

Engine::Engine(const Options& options) : _physics(std::make_unique<Simulation>()) {
    Assets::SetRoot(options.AssetsFolder);
    Storage::Open(options.DataFolder);
    RegisterRenderComponents();

    Registry::Add<Body, BoxCollider, SphereCollider, MeshCollider, WheelCollider, FixedJoint, HingeJoint, SliderJoint>();
    OnEach(_world->BeforeFixedStep, [] { Simulation::Current().Show(1); });
    OnEach(_world->Simulate, [] { Simulation::Current().Step(); });
    OnEach(_world->BeforeUpdates, [] { Simulation::Current().Show(Time::FixedAlpha()); });

    OnEach(_world->Animate, Tween::UpdateAll);

    OnEach(_world->FrameEnded, Storage::Flush);

    Registry::Add<AudioSource, AudioListener>();
    OnEach(_world->FrameEnded, Audio::Update);
    OnEach(_world->Input, Http::Update);

    Ui::Start();
    OnEach(_world->Input, Ui::ProcessInput);
    OnEach(_world->Present, Ui::Layout);
}

Engine::~Engine() {
    // The world goes first, while the physics and the other systems its components may use still
    // exist.
    _world.reset();
    Tween::KillAll();
    Http::CancelAll();
    Storage::Open({});
}

void Engine::Quit() {
    _world->Quit();
    // Flushed after the hooks, so that whatever they store is included, and then waited for.
    Storage::Flush();
    Storage::WaitForDisk();
}

}  // namespace rt
