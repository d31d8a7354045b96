/*
 * Gives a test the complete shell on a temporary folder, with a simulated clock and two game modes
 * that do nothing. The constructor registers types and modes, a test may then change settings or
 * storage, and Boot loads the start scene and lets the preload finish. After that, Open, Part,
 * Press, Release and Tap play the user, while Sent reads back what was reported. These helpers let
 * frames pass themselves, so animations and timers move on with each tap.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/core/files/TemporaryFolder.h"
#include "engine/core/runtime/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/storage/Storage.h"
#include "engine/ui/RectTransform.h"
#include "framework/event/EventComponent.h"
#include "shell/Shell.h"
#include "shell/boot/ProcedurePreload.h"
#include "shell/events/ShellEvents.h"
#include "shell/splash/SplashView.h"
#include "shell/ui/FormBase.h"
#include "shell/ui/UniversalUIExtension.h"
#include "support/EngineTest.h"

namespace rt {

/// A game mode with nothing in it: it takes the splash away, and leaves when the player switches.
template <GameContentTypeEnum Type>
class EmptyMode final : public GameMode {
public:
    // Keeps comparing the current mode with its own and returns to the preload when they differ,
    // which is how a switch gets from one empty mode to the other.
    class EmptyProcedure final : public ProcedureBase {
        void OnEnter() override { SplashView::Instance->SetActivateState(false); }
        void OnUpdate(float, float) override {
            if (GameLuncherEntry::CurGameContent() != Type) ChangeState<ProcedurePreload>();
        }
    };

    static void Register() {
        ProcedureComponent::Register<EmptyProcedure>();
        GameMode::Register(Type, std::make_unique<EmptyMode>());
    }

    void Attach() override {}
    std::type_index PreloadProcedure() const override { return typeid(EmptyProcedure); }
    int Level() const override { return 1; }
};

/// The host has to outlive the engine, so it is a base that comes before it.
struct TemporaryHost {
    // Must stay before the host, which is built with its path. Members are destroyed in reverse
    // order, so the host goes first and the folder after it.
    TemporaryFolder Folder;
    Host Surroundings{HostSettings(), Folder.Path()};
};

/// The real start scene and the shell's real content, with two empty modes.
class ShellTest : protected TemporaryHost, public EngineTest {
protected:
    ShellTest() {
        // A fixed start makes dates and durations repeatable. The login test depends on the hour
        // being 15.
        Time::SimulateWallClock(std::chrono::sys_days(std::chrono::year(2024) / 3 / 10) + std::chrono::hours(15));
        Surroundings.Settings.Mode = RunMode::Debug;
        Game::RegisterTypes();
        EmptyMode<GameContentTypeEnum::Race>::Register();
        EmptyMode<GameContentTypeEnum::Combat>::Register();
    }

    void Boot(Language device = Language::English) {
        // A failed assertion leaves only this function, and the calling test carries on after it.
        ASSERT_TRUE(World::Current().LoadScene(StartScene));
        // The component exists only once the scene is loaded, and the language must be set before
        // the first frame, when the start begins to use it.
        GameLuncherEntry::Localization->CurrentLanguage = device;
        Seconds(0.5f);
    }

    /// Opens a form and lets `seconds` pass.
    template <class TForm = FormBase>
    TForm& Open(UIFormId id, std::any userData = {}, float seconds = 0.5f) {
        // The result is not looked at here: a refused request shows below, when no form is found
        // after the wait.
        UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, id, std::move(userData));
        Seconds(seconds);
        auto* form = UniversalUIExtension::GetUIForm<TForm>(*GameLuncherEntry::UI, id);
        // A function that returns a reference cannot use the ASSERT macros, so it throws, which
        // GoogleTest reports as a failure.
        if (!form) throw std::runtime_error("the form did not open");
        return *form;
    }

    // The node found must have a RectTransform, since the result is dereferenced unchecked.
    static RectTransform& Part(const Component& root, const std::string& path) {
        const Node* node = root.GetNode().FindDeep(path);
        if (!node) throw std::runtime_error("no node " + path);
        return *node->Get<RectTransform>();
    }

    void Press(const RectTransform& target, int pointer = FirstFingerId) {
        // Presses a point on the screen and not the node itself, so whatever lies on top there
        // gets the touch. The frame after it lets the input be handled.
        Input::PressPointer(pointer, target.ScreenRect().Center());
        Frames(1);
    }
    void Release(int pointer = FirstFingerId) {
        Input::ReleasePointer(pointer);
        Frames(1);
    }
    void Tap(const Component& root, const std::string& path) {
        Press(Part(root, path));
        Release();
    }

    /// The payloads of the analytics events of that name so far.
    std::vector<nlohmann::json> Sent(std::string_view name) const {
        std::vector<nlohmann::json> payloads;
        // The journal is read from disk anew on each call, one JSON object per line. Payloads keep
        // the order of the file, so tests can pick them by index.
        std::ifstream journal(Folder.Path() / "events.jsonl");
        for (std::string line; std::getline(journal, line);) {
            const auto entry = nlohmann::json::parse(line);
            if (entry["name"] == name) payloads.push_back(entry["payload"]);
        }
        return payloads;
    }
};

}  // namespace rt
