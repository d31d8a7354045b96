/*
 * Assembles the game from its parts and brings it up to its start scene. The members are built in
 * the order of their declaration: the data folder lock, the host, the engine, then the
 * subscription that updates the host before each world update. The constructor ends by registering
 * every layer's types, which must precede `Start`, as scene data refers to them by name.
 */
#include "app/Game.h"

#include "app/debug/ChangeLanguageDebuggerWindow.h"
#include "app/debug/SetGMForm.h"
#include "combat/Combat.h"
#include "engine/core/Log.h"
#include "engine/core/runtime/Screen.h"
#include "engine/scene/data/Registry.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "race/Race.h"
#include "sdk/SdkComponents.h"
#include "shell/GameLuncherEntry.h"
#include "shell/Shell.h"

namespace rt {

Game::Game(const LaunchOptions& options)
    : _lock(options.DataFolder),
      _host(options.LoadHostSettings(), options.DataFolder),
      _engine({options.DataFolder, options.AssetsFolder}),
      _hostUpdate(World::Current().BeforeUpdates.Subscribe([this] { _host.Update(); })) {
    Screen::Resize(options.Size.value_or(Screen::DefaultSize));
    RegisterTypes();
}

void Game::Start() {
    if (!World::Current().LoadScene(StartScene)) throw std::runtime_error("The game's start scene can not be loaded");
    const auto language = ParseLanguage(_host.Settings.Language);
    if (!language) Log::Warning("The host's language '{}' is none that the game knows.", _host.Settings.Language);
    // A language name that does not parse is no failure: after the warning the game goes on with
    // `Language::Unspecified`.
    if (auto* localization = GameLuncherEntry::Localization) localization->CurrentLanguage = language.value_or(Language::Unspecified);
}

void Game::RegisterTypes() {
    RegisterFramework();
    RegisterShell();
    RegisterSdkComponents();
    VyRace::RegisterRace();
    Combat::RegisterCombat();
    Registry::Add<SetGMForm, ChangeLanguageDebuggerWindow>();
}

}  // namespace rt
