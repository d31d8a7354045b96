/*
 * Runs the game in a window with sound. `main` prepares the signals, parses the command line and
 * calls `Play`, which opens the devices, starts the game and steps it once per paced frame. The
 * loop ends on a closed window, a signal or a restart request, and each of these passes through
 * `Quit`. Only after `Play` has returned does `main` replace the process for a restart.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "app/Game.h"
#include "app/Process.h"
#include "engine/audio/Audio.h"
#include "engine/core/runtime/Random.h"
#include "engine/core/runtime/Screen.h"
#include "engine/render/output/DrawList.h"
#include "engine/render/output/Window.h"
#include "engine/scene/data/Assets.h"
#include "engine/ui/Ui.h"
#include "framework/base/BaseComponent.h"
#include "shell/GameLuncherEntry.h"

namespace rt {
namespace {

/// Holds the game to its frame rate, whatever the monitor's.
class FramePacer {
public:
    /// Waits until the next frame is due, and returns the real seconds since the last.
    float NextFrame() {
        std::this_thread::sleep_until(_due);
        const Clock::time_point now = Clock::now();
        // Counts from the due time and not from the waking, so small delays do not add up. Due at
        // 100 ms and woken at 101, the next frame is due at about 116.7; woken at 150, it is due
        // at 150, and the missed frames are not made up for.
        _due = std::max(_due + Period, now);
        return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto Period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(Game::FrameSeconds));

    Clock::time_point _last = Clock::now();
    // Built from `_last`, which therefore has to be declared before it.
    Clock::time_point _due = _last + Period;
};

/// The content that was installed with this program, wherever the two have been moved since. Empty in a build folder.
std::filesystem::path InstalledAssetsFolder() {
    std::error_code error;
    const auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / RATTLETRAP_INSTALLED_ASSETS;
    // An empty path makes the options fall back to the assets of the source tree.
    return std::filesystem::is_directory(folder, error) ? folder.lexically_normal() : "";
}

enum class Ending { Quit, Restart };

Ending Play(const LaunchOptions& options) {
    Window window("Rattletrap", options.Size);
    Game game(options);
    if (const auto icon = Assets::ReadText("Assets/Host/Icon.svg")) window.SetIcon(*icon);
    Audio::OpenDevice();
    Random::Seed(std::random_device()());
    // The game's constructor set the size from the options or the default; the window's real size
    // has to replace it before the start scene loads.
    Screen::Resize(window.ScreenSize());
    game.Start();

    DrawList overlay;
    // The callback refers to `window` and `overlay`, so the subscription is declared after both
    // and is destroyed before them.
    const Subscription drawing = World::Current().Present.Subscribe([&] {
        // A minimised window draws nothing: not even the overlay is put together, since it may rasterise text.
        if (!window.IsShown()) return;
        overlay.Clear();
        Ui::Draw(overlay);
        window.Present(overlay);
    });

    Ending ending = Ending::Quit;
    // Only notes the wish. The current step is finished, then the loop condition ends the run.
    const Subscription restart = GameLuncherEntry::Base->RestartRequested.Subscribe([&] { ending = Ending::Restart; });

    for (FramePacer pacer; ending != Ending::Restart && !Process::IsQuitRequested();) {
        const float seconds = pacer.NextFrame();
        const Window::Events events = window.PumpEvents();
        if (events.CloseRequested) break;
        if (events.Focus) World::Current().SetFocus(*events.Focus);
        Screen::Resize(window.ScreenSize());
        game.Step(seconds);
    }
    game.Quit();
    Audio::CloseDevice();
    return ending;
}

}  // namespace
}  // namespace rt

int main(int argc, char** argv) try {
    rt::Process::Prepare();
    rt::LaunchOptions options{.DataFolder = rt::LaunchOptions::UserDataFolder(), .AssetsFolder = rt::InstalledAssetsFolder()};
    CLI::App commandLine("Rattletrap: build a vehicle from blocks, then race it or fight with it.");
    commandLine.set_version_flag(
        "--version", [&] { return "Rattletrap " + options.LoadHostSettings().Version; }, "Print the version and exit");
    options.AddTo(commandLine);
    CLI11_PARSE(commandLine, argc, argv);
    // By now the window, the game and its folder lock are destroyed, which matters because a
    // replaced process runs no destructors.
    if (rt::Play(options) == rt::Ending::Restart) rt::Process::Restart(argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
