#pragma once

#include <filesystem>
#include <vector>

#include "engine/scene/World.h"

namespace rt {

class Simulation;

/// A fresh world with every part of the engine joined to its frame, and the engine's components registered.
/// It needs neither a window nor a sound card.
class Engine {
public:
    struct Options {
        std::filesystem::path DataFolder;    ///< empty: nothing is saved
        std::filesystem::path AssetsFolder;  ///< empty: the one in the source tree
    };

    explicit Engine(const Options& options = {});
    /// Destroys the world without running the quit hooks; see `Quit`.
    ~Engine();

    void Step(float realSeconds) { _world->Step(realSeconds); }
    /// Runs the quit hooks, then the stores' last flush.
    void Quit();

private:
    void OnEach(Signal<>& phase, void (*action)()) { _phases.push_back(phase.Subscribe(action)); }

    std::unique_ptr<Simulation> _physics;
    std::unique_ptr<World> _world = std::make_unique<World>();
    std::vector<Subscription> _phases;
};

}  // namespace rt
