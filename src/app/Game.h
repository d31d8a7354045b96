#pragma once

#include "app/DataFolderLock.h"
#include "app/LaunchOptions.h"
#include "engine/Engine.h"
#include "host/Host.h"

namespace rt {

/// The whole game, from its start scene on, without a window or a sound card. A program adds the devices and steps it.
class Game {
public:
    static constexpr float FrameSeconds = 1.f / 60;

    /// Throws `std::runtime_error` with one line that is fit to show the player.
    explicit Game(const LaunchOptions& options);

    /// Loads the start scene. Clocks and chance are to be set before this.
    void Start();
    void Step(float realSeconds) { _engine.Step(realSeconds); }
    /// As when the window is closed: the quit hooks run and everything is saved.
    void Quit() { _engine.Quit(); }

    /// Lets data name the components, assets and procedures of every layer above the engine.
    static void RegisterTypes();

private:
    DataFolderLock _lock;
    Host _host;  ///< before the engine, whose last nodes still use it
    Engine _engine;
    Subscription _hostUpdate;
};

}  // namespace rt
