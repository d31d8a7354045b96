#include "engine/Engine.h"

#include "engine/scene/Assets.h"
#include "engine/storage/Storage.h"
#include "engine/tween/Tween.h"

namespace rt {

Engine::Engine(const Options& options) {
    Assets::SetRoot(options.AssetsFolder);
    Storage::Open(options.DataFolder);

    OnEach(_world->Animate, Tween::UpdateAll);

    OnEach(_world->FrameEnded, Storage::Flush);
}

Engine::~Engine() {
    _world.reset();
    Tween::KillAll();
}

void Engine::Quit() {
    _world->Quit();
    Storage::Flush();
}

}  // namespace rt
