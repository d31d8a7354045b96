/*
 * Runs the game by script: it reads commands line by line from a file or standard input and prints
 * a JSON reply to each. Drive prepares the data folder, clock and seed, answers the leading
 * commands that must precede the start, then starts the game and feeds it the rest. A failed
 * command ends a script file with exit code 1, while standard input goes on to the next line.
 * Exceptions from Drive end up in main, which prints them and returns 1.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <ctime>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "Driver.h"
#include "app/Process.h"
#include "engine/core/files/TemporaryFolder.h"
#include "engine/core/runtime/Random.h"
#include "engine/core/runtime/Time.h"
#include "engine/storage/Storage.h"

namespace rt::driver {
namespace {

struct Options {
    LaunchOptions Launch{.HostDefaults = {{"runMode", "Debug"}, {"ad", "watch"}}};
    unsigned Seed = 1;
    std::string Clock = "2024-03-10T15:30:00Z";
    std::string Script;
    std::filesystem::path Stage;
};

Time::WallTime ParseClock(const std::string& text) {
    std::tm parts{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts);
    // strptime returns the first character it did not use, so text left over after the Z is
    // refused as well as a mismatch.
    if (!end || *end) throw Failure(fmt::format("--clock: '{}' is no time such as {}", text, Options().Clock));
    // timegm reads the parts as UTC; mktime would apply the machine's time zone and make runs
    // differ between machines.
    return std::chrono::system_clock::from_time_t(timegm(&parts));
}

int Drive(Options options) {
    // Declared before the game, so that the folder is removed after the game is destroyed.
    std::optional<TemporaryFolder> scratch;
    if (options.Launch.DataFolder.empty()) options.Launch.DataFolder = scratch.emplace().Path();
    if (!options.Stage.empty()) std::filesystem::copy(options.Stage, options.Launch.DataFolder);
    const Time::WallTime clock = ParseClock(options.Clock);

    Game game(options.Launch);
    Time::SimulateWallClock(clock);
    Random::Seed(options.Seed);

    std::ifstream script(options.Script);
    std::istream& input = options.Script.empty() ? std::cin : script;
    bool failed = false;
    const auto answer = [&](const std::string& line, const Reply& reply) {
        // The replace handler keeps invalid UTF-8 in a reply from throwing, and endl flushes, so
        // that a program at the other end of a pipe gets the reply at once.
        std::cout << reply.dump(-1, ' ', false, Reply::error_handler_t::replace) << std::endl;
        failed = reply["ok"] == false && !options.Script.empty();
        if (failed) fmt::print(stderr, "{} failed at: {}\n", options.Script, line);
    };
    // The game reads some of the saves and host settings only as it starts, so the script's first lines that set them come first.
    std::optional<std::string> first;  // of the lines for the started game
    // The line that ends this loop has already been read, so it is kept in first, and next hands
    // it out before reading on.
    for (std::string line; !failed && !first && std::getline(input, line);) {
        if (Command(line).Empty()) continue;
        if (const std::optional<Reply> reply = Driver::RunBeforeStart(Command(line)))
            answer(line, *reply);
        else
            first = line;
    }
    const auto next = [&](std::string& line) {
        if (!first) return bool(std::getline(input, line));
        line = *std::exchange(first, std::nullopt);
        return true;
    };
    game.Start();
    Driver driver(game, options.Seed);

    // next comes last in the condition: once an ending is requested, no further line is taken from
    // the input.
    for (std::string line; !failed && driver.RequestedEnding() == Driver::Ending::None && !Process::IsQuitRequested() && next(line);) {
        const Command command(line);
        if (command.Empty()) continue;
        const Reply reply = driver.Run(command);
        Storage::WaitForDisk();  // the simulated clock runs ahead of the disk
        answer(line, reply);
    }

    if (driver.RequestedEnding() == Driver::Ending::Kill) {
        // _exit runs no destructors, so the temporary folder has to be removed by hand. This path
        // also leaves out game.Quit.
        scratch.reset();
        _exit(0);
    }
    game.Quit();
    return failed ? 1 : 0;
}

}  // namespace
}  // namespace rt::driver

int main(int argc, char** argv) try {
    rt::Process::Prepare();
    rt::driver::Options options;
    CLI::App commandLine("Plays Rattletrap by script, without a display; see docs/driver.md.");
    options.Launch.AddTo(commandLine);
    commandLine.add_option("--seed", options.Seed, "The seed of all chance");
    commandLine.add_option("--clock", options.Clock, "The time at the start, in UTC")->capture_default_str();
    commandLine.add_option("--stage", options.Stage, "A folder of saves, to start from a copy of them")
        ->check(CLI::ExistingDirectory)
        ->excludes("--data-dir");
    commandLine.add_option("script", options.Script, "A file of commands, in place of standard input")->check(CLI::ExistingFile);
    CLI11_PARSE(commandLine, argc, argv);
    return rt::driver::Drive(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
