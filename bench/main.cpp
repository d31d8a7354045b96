/*
 * Turns the command line into one measured case, or starts this same program once for each case. A
 * case runs in the callback of its subcommand, while the arguments are being parsed, so what
 * follows the parsing serves just the call without a subcommand. A failing case prints its error
 * and returns 1, which a waiting parent turns into an error of its own.
 */
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "Cases.h"
#include "TimedGame.h"
#include "app/Process.h"
#include "engine/core/Log.h"

namespace rt::bench {
namespace {

/// Runs this program again with other arguments, and waits for it.
void RunAlone(std::vector<std::string> arguments) {
    // The path of the running program itself, which holds whatever name or folder it was called
    // by.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    arguments.insert(arguments.begin(), self);
    std::vector<char*> pointers;
    // The pointers lead into the strings, so they are gathered after the insertion, and the vector
    // must stay unchanged until the child is started. The list ends with a null pointer, as
    // `posix_spawn` demands.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // A status other than 0 covers both an exit code and a death by signal. The case's name is at
    // 1, behind the program's path.
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, pointers.data(), environ) != 0 || waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error(fmt::format("The case '{}' did not finish", arguments[1]));
}

}  // namespace
}  // namespace rt::bench

int main(int argc, char** argv) try {
    using namespace rt::bench;
    rt::Process::Prepare();
    // Drops the game's log, so that the table is not mixed with it.
    rt::Log::Redirect([](rt::LogLevel, std::string_view) {});

    CLI::App commandLine("Measures the real game, drawn at 540x960 without a display. Runs one case, or else all; see docs/speed.md.");
    commandLine.require_subcommand(0, 1);
    int level = 1;
    std::filesystem::path picture;
    commandLine.add_option("--picture", picture, "Where a case that times frames saves one of them, as a PNG");
    commandLine.add_option("--slow", TimedGame::DescribeSlowerThan, "Describes each frame longer than so many milliseconds");
    commandLine.add_flag("--cold", TimedGame::ColdCaches, "Writes over the caches in each frame that is not drawn, as drawing does");
    commandLine.add_subcommand("start", "The very first start")->callback(MeasureStart);
    // Captures by reference, because `picture` gets its value only when the arguments are parsed,
    // after this line.
    commandLine.add_subcommand("build", "Frames of the build screen")->callback([&] { MeasureBuildScreen(picture); });
    int onlyLevel = 0;
    auto* campaign = commandLine.add_subcommand("campaign", "Loading and logic in every level, then the frames of each");
    campaign->add_option("--level", onlyLevel, "Plays only this level of the campaign, and draws no frames of it afterwards");
    campaign->callback([&] {
        MeasureCampaign(onlyLevel);
        // The levels lie close together, and no short look at them told which one costs most to draw.
        if (onlyLevel == 0)
            for (int each = 1; each <= RaceLevels; ++each) RunAlone({"race", std::to_string(each)});
    });
    commandLine.add_subcommand("race", "Frames of one level")
        ->callback([&] { MeasureRace(level, picture); })
        ->add_option("level", level)
        ->required();
    commandLine.add_subcommand("fight", "Frames of the busiest fight")->callback([&] { MeasureFight(picture); });
    commandLine.add_subcommand("memory", "Peak memory and its growth")->callback(MeasureMemory);
    commandLine.add_subcommand("physics", "The solver alone")->callback(MeasurePhysics);
    // Answers wrong arguments and calls for help by returning from `main`. Other exceptions, such
    // as those of a case, pass through to the handler at the end.
    CLI11_PARSE(commandLine, argc, argv);

    // "race" is missing because it needs a level, and "campaign" starts it for every level. The
    // children are given a subcommand, so they do not come here and start others in turn.
    if (commandLine.get_subcommands().empty())
        for (const char* name : {"start", "build", "campaign", "fight", "memory", "physics"}) RunAlone({name});
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
