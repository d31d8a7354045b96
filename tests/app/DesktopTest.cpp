/*
 * Runs the built program in a child process on a virtual desktop and works it from outside, with
 * the mouse, window commands and signals. The fixture's save folder ties things together: it is
 * handed to the game on the command line, and the tests poll the event journal in it to learn how
 * far the game has come. Where a test has to click, the points come from a scripted rehearsal at
 * the same window size.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "engine/core/files/Files.h"
#include "support/DriverRun.h"
#include "support/VirtualDesktop.h"

namespace rt {
namespace {

constexpr IVec2 Size{360, 640};

/// The player's own program, on a desktop that its window fills. There is no sound card, and no message bus, whose library leaks
/// when it fails to launch one.
class DesktopTest : public testing::Test {
protected:
    // The caller's variables go behind the fixture's. `env` applies assignments in order, so a
    // later "DISPLAY=" replaces the one set here.
    std::vector<std::string> CommandLine(std::vector<std::string> environment = {}) const {
        environment.insert(environment.begin(),
                           {"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR=" + saves.Path().string(),
                            "ALSOFT_DRIVERS=none", "DBUS_SESSION_BUS_ADDRESS=disabled:", "DISPLAY=" + desktop.Name()});
        environment.insert(environment.end(), {ChildProcess::Built("rattletrap"), "--size", size, "--data-dir", saves.Path()});
        return environment;
    }

    /// What the game reports to its analytics is the one sign of its progress that shows outside.
    bool Reported(std::string_view event) const {
        // The quotes make the whole name count, not a part of a longer one. A journal not yet
        // written counts as no report.
        return Files::Read(saves.Path() / "events.jsonl").value_or("").find(fmt::format("\"{}\"", event)) != std::string::npos;
    }

    const std::string size = fmt::format("{}x{}", Size.x, Size.y);
    VirtualDesktop desktop{Size};
    TemporaryFolder saves;
};

IVec2 PairOf(const nlohmann::json& numbers) { return {numbers[0].get<int>(), numbers[1].get<int>()}; }

TEST_F(DesktopTest, TheFirstLevelIsWonWithTheMouseAndTheSecondIsSaved) {
    // The size has to be the desktop's, or the points found here would miss their targets there.
    const DriverRun rehearsal({"--size", size}, R"(
        until form 104
        wait 2
        locate item:2001
        locate cell:3,2
        drag item:2001 cell:3,2
        wait 1
        locate 104/StartButton
        tap 104/StartButton
        until form 101
        wait 5
        press 101/StartTip
        until form 102
        wait 8
        locate 102/ClaimButton)");
    ASSERT_EQ(rehearsal.Status, 0) << rehearsal.ErrorLines;
    std::vector<nlohmann::json> places = rehearsal.Replies;
    // The four `locate` replies stay, in script order: part, cell, start button, claim button. The
    // indices below depend on that order.
    std::erase_if(places, [](const nlohmann::json& reply) { return !reply.contains("point"); });
    // The offset at which a part is carried is taken off the target. With a cell at (200, 300) and
    // a carry of (0, 40), the pointer lets go at (200, 260).
    const IVec2 wheel = PairOf(places[0]["point"]), axle = PairOf(places[1]["point"]) - PairOf(places[0]["carry"]);
    const IVec2 start = PairOf(places[2]["point"]), claim = PairOf(places[3]["point"]);

    // A gesture is repeated until it has had its effect, so that it does not matter how fast the game runs.
    ChildProcess game(CommandLine());
    const auto repeatUntil = [&](std::string_view event, const std::function<void()>& gesture) {
        // The event is looked for first, and the gesture is made only while it is missing. The
        // comma expression yields false, so the polling goes on.
        return game.RunsUntil([&] { return Reported(event) || (gesture(), false); });
    };
    ASSERT_TRUE(repeatUntil("game_continue", [&] {
        desktop.Drag(wheel, axle);
        desktop.Click(start);
    })) << game.ErrorOutput();
    ASSERT_TRUE(repeatUntil("game_complete", [&] {
        // The button is still down from the round before, so it is let go before each new press.
        desktop.Release();
        desktop.Press(Size / 2);
        std::this_thread::sleep_for(std::chrono::seconds(3));
    })) << game.ErrorOutput();
    // The last round left the button down, and a click needs it up.
    desktop.Release();
    ASSERT_TRUE(repeatUntil("game_unlock", [&] { desktop.Click(claim); })) << game.ErrorOutput();
    desktop.CloseWindows();
    ASSERT_EQ(game.Wait(), 0) << game.ErrorOutput();

    const DriverRun nextStart({"--data-dir", saves.Path()}, "until form 104\nexpect level 2");
    EXPECT_EQ(nextStart.Status, 0) << nextStart.ErrorLines;
}

TEST_F(DesktopTest, AMinimisedWindowDrawsNothing) {
    ChildProcess game(CommandLine());
    ASSERT_TRUE(game.RunsUntil([&] { return Reported("app_open"); })) << game.ErrorOutput();
    const auto processorTimeOver = [&](std::chrono::seconds span) {
        // Processor time is compared, not elapsed time, so sleeping costs the game nothing.
        const auto before = game.ProcessorTime();
        std::this_thread::sleep_for(span);
        return game.ProcessorTime() - before;
    };
    processorTimeOver(std::chrono::seconds(1));  // past the splash's first frames
    const auto shown = processorTimeOver(std::chrono::seconds(2));
    desktop.MinimiseWindows();
    // This second is thrown away, so that work still going on at the switch does not count as
    // minimised time.
    processorTimeOver(std::chrono::seconds(1));
    const auto minimised = processorTimeOver(std::chrono::seconds(2));
    // Drawing in software costs many times what the game's logic does, which goes on.
    EXPECT_LT(minimised * 4, shown) << minimised.count() << " s against " << shown.count() << " s while shown";
    ASSERT_TRUE(game.IsRunning()) << game.ErrorOutput();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.ErrorOutput();
}

TEST_F(DesktopTest, AGameThatCanNotStartSaysWhyInOneLine) {
    const auto expectRefusal = [](const std::vector<std::string>& commandLine, std::string_view reason) {
        ChildProcess game(commandLine);
        // A child ended by a signal gives a negative number, so a crash does not pass for a
        // refusal.
        EXPECT_GT(game.Wait(), 0) << reason;
        EXPECT_NE(game.ErrorOutput().find(reason), std::string::npos) << game.ErrorOutput();
        EXPECT_EQ(std::ranges::count(game.ErrorOutput(), '\n'), 1) << game.ErrorOutput();
    };
    expectRefusal({ChildProcess::Built("rattletrap"), "--size", "big"}, "--size");
    expectRefusal(CommandLine({"DISPLAY="}), "Can not open a display");
    expectRefusal(CommandLine({"SDL_VIDEODRIVER=dummy"}), "OpenGL");

    ChildProcess first(CommandLine());
    // The second game is started only once the first has reported its opening, and on the same
    // save folder.
    ASSERT_TRUE(first.RunsUntil([&] { return Reported("app_open"); })) << first.ErrorOutput();
    expectRefusal(CommandLine(), "Another game is already running");
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0) << first.ErrorOutput();
}

}  // namespace
}  // namespace rt
