/*
 * Plays the real game through scripted taps, drags and held keys, and reports what its frames
 * cost. A case builds a `TimedGame`, plays commands until a known screen is open, and reads the
 * figures with `TakeTimes`, which also empties them: a call just before the measured part keeps
 * the way there out of the result. `DrawEvery` is switched between phases where drawing would only
 * cost time. The helpers rely on order, since a race or a fight is entered from the build screen
 * of its own mode.
 */
#include <fmt/core.h>

#include "Cases.h"
#include "TimedGame.h"
#include "race/flow/GameFsm.h"
#include "race/flow/GameProgressMgr.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "shell/GameLuncherEntry.h"

namespace rt::bench {
namespace {

using Veteran = TimedGame::Veteran;

constexpr int BusiestFight = 12;
// Level 1 of a case is therefore level 17 of the game, and level 16 is level 32.
constexpr int FirstLevelWithOwnCar = RaceLevels + 1;  ///< the campaign's second round, since the first begins with given cars
constexpr float LongestRace = 60, LongestFight = 60;  ///< seconds, after which a race or fight that has not ended is left
constexpr int SampleEvery = 90;                       ///< frames
// Counted from the last `TakeTimes`, so a run that ends sooner saves no picture.
constexpr size_t PictureFrame = 240;                  ///< of the measured ones: well into a race or a fight

// Needs at least one drawn frame: the processor and drawing series hold drawn frames alone, and an
// empty series throws.
void ReportFrames(std::string_view where, const FrameTimes& times) {
    Report(fmt::format("frame, {}", where),
           fmt::format("median {:.1f} ms, 99th {:.1f} ms", times.Whole.Median(), times.Whole.Percentile(99)), "12 ms, 20 ms");
    Report(fmt::format("  the longest of {}", times.Whole.Values.size()), fmt::format("{:.0f} ms", times.Whole.Longest()));
    Report("  processor time of all threads", fmt::format("median {:.1f} ms", times.Processor.Median()));
    Report("  of which the game's thread drawing", fmt::format("median {:.1f} ms", times.Drawing.Median()));
    Report("  draw calls, triangles", fmt::format("mean {:.0f}, {:.1f} thousand", times.DrawCalls.Mean(), times.Triangles.Mean() / 1e3));
    Report("  game logic and physics", fmt::format("mean {:.2f} ms", times.Logic.Mean()), "1 ms");
}

// Each mode has a build form of its own, so the current mode decides which one to wait for.
void AwaitBuildScreen(TimedGame& game) {
    const bool racing = GameLuncherEntry::CurGameContent() == GameContentTypeEnum::Race;
    game.Play({racing ? "until form 104" : "until form 2001", "until splash false"});
}

/// As the game does after a race.
void LoadLevel(TimedGame& game, int level) {
    GameLuncherEntry::UserRacing->SetNewLevelId(level);
    VyRace::GameProgressMgr::Instance().Fsm->ChangeState(VyRace::GameFsmState::GameFsmStateUnloadLevel);
    // The old build form has to go first. While it is still open, the wait for form 104 would be
    // met at once, before the new level is there.
    game.Play({"until no-form 104"});
    AwaitBuildScreen(game);
}

void SwitchMode(TimedGame& game, GameContentTypeEnum mode) {
    GameLuncherEntry::Instance->ChangeGameMode(mode);
    AwaitBuildScreen(game);
    game.Play({"wait 1"});
}

void GoToStartLine(TimedGame& game) { game.Play({"wait 0.5", "tap 104/StartButton", "until form 101"}); }

/// Until the car is past the finish or out of the race, or for that long.
void Race(TimedGame& game, float seconds) {
    // Completion ends a slice early, but failure is looked for only between slices, so it is
    // noticed up to a quarter of a second late. A limit of 1 s makes at most four slices.
    constexpr float LookEvery = 0.25f;
    game.Play({"key Space down", "until flow GameFsmStatePlaying"});
    for (float played = 0; played < seconds; played += LookEvery)
        if (game.Await("flow GameFsmStateCompleteLevel", LookEvery) || game.Holds("flow GameFsmStateFail")) break;
    // A key left down would still be held in the next level.
    game.Play({"key Space up"});
}

void EnterArena(TimedGame& game) { game.Play({"wait 0.5", "tap 2001/StartButton", "until form 2002"}); }

void Fight(TimedGame& game, float seconds) {
    game.Play({"key Right down"});
    // The result is dropped on purpose: a fight that outlasts the limit is simply left, where a
    // failed `Play` would throw.
    game.Await("flow CombatCoreStepFightSettlement", seconds);
    game.Play({"key Right up"});
}

}  // namespace

void MeasureStart() {
    TimedGame game;
    game.Play({"until form 104", "until splash false"});
    const double busy = Usage::MillisecondsSinceStart();
    const FrameTimes times = game.TakeTimes();
    // Swaps the time that the frames took here for the time they would take at the game's frame
    // rate, and keeps the work outside frames as it is. With 900 ms since the start, 300 ms of it
    // in frames that would last 1000 ms when paced, the result is 1600 ms.
    const double paced = busy - times.Whole.Sum() + times.PacedMilliseconds();
    Report("process start to a usable build screen", fmt::format("{:.2f} s", paced / 1e3), "1.5 s");
}

void MeasureBuildScreen(const std::filesystem::path& picture) {
    TimedGame game(Veteran{.Level = RaceLevels});
    game.Play({"until form 104", "until splash false"});
    game.TakeTimes();
    game.SavePicture(picture, PictureFrame);
    // The second drag takes the part back, so that every round begins with the same car.
    for (int round = 0; round < 3; ++round) game.Play({"drag cell:2,4 cell:4,5", "drag cell:4,5 cell:2,4", "wait 1"});
    ReportFrames("build screen", game.TakeTimes());
}

void MeasureCampaign(int only) {
    TimedGame game(Veteran{});
    game.Play({"until form 104", "until splash false"});
    Series loading, logic;
    std::vector<FrameTimes> races;
    for (int level = 0; level < RaceLevels; ++level) {
        // A number above `RaceLevels` matches no level, and the first report then throws because
        // nothing was measured.
        if (only != 0 && level + 1 != only) continue;
        game.DrawEvery = 1;
        game.TakeTimes();
        LoadLevel(game, FirstLevelWithOwnCar + level);
        // Paced, because a player waits through these frames at the normal frame rate, however
        // fast they are computed here.
        loading.Values.push_back(game.TakeTimes().PacedMilliseconds());

        game.DrawEvery = 0;
        GoToStartLine(game);
        game.TakeTimes();
        Race(game, LongestRace);
        races.push_back(game.TakeTimes());
        logic.Values.push_back(races.back().Logic.Mean());
    }
    // Gives the number of the costliest level, from 1. When a single level is played, the series
    // has one value, whose position would say 1 whichever level it was, so the option itself is
    // the answer.
    const auto worst = [&](const Series& levels) {
        return only != 0 ? only : 1 + int(std::ranges::max_element(levels.Values) - levels.Values.begin());
    };
    // Game time that a frame advances over the time spent on it. If a frame advanced 20 ms and
    // cost 0.5 ms, that would be 40 times real time. The longest mean thus gives the lowest speed.
    const auto speed = [](double frame) { return 1e3 * Game::FrameSeconds / frame; };
    Report("loading a level",
           fmt::format("median {:.2f} s, level {} {:.2f} s", loading.Median() / 1e3, worst(loading), loading.Longest() / 1e3), "0.3 s");
    Report("game logic and physics, mean of a race",
           fmt::format("median {:.2f} ms, level {} {:.2f} ms", logic.Median(), worst(logic), logic.Longest()), "1 ms");
    Report("a race through the driver, not drawn",
           fmt::format("median {:.0f} times, level {} {:.0f} times", speed(logic.Median()), worst(logic), speed(logic.Longest())),
           "30 times real time");
    // `races` and `logic` grow together, so a position in one is the same level in the other.
    const FrameTimes& slowest = races[std::ranges::max_element(logic.Values) - logic.Values.begin()];
    // The logic series has one value per frame, so its size is the number of frames: 1200 substeps
    // in 600 frames make 2.00.
    const auto perFrame = [&](std::uint64_t sum) { return static_cast<double>(sum) / static_cast<double>(slowest.Logic.Values.size()); };
    Report(fmt::format("  the solver's work a frame in level {}", worst(logic)),
           fmt::format("{:.2f} substeps, {:.0f} moving bodies, {:.0f} contacts", perFrame(slowest.Work.Substeps),
                       perFrame(slowest.Work.MovingBodies), perFrame(slowest.Work.Contacts)));
}

void MeasureRace(int level, const std::filesystem::path& picture) {
    TimedGame game(Veteran{});
    game.Play({"until form 104", "until splash false"});
    // Level 1 loads level 17, the same one that the campaign case calls level 1.
    LoadLevel(game, RaceLevels + level);
    game.DrawEvery = SampleEvery;
    GoToStartLine(game);
    game.DrawEvery = 1;
    game.TakeTimes();
    game.SavePicture(picture, PictureFrame);
    Race(game, LongestRace);
    ReportFrames(fmt::format("race level {}", level), game.TakeTimes());
}

void MeasureFight(const std::filesystem::path& picture) {
    TimedGame game(Veteran{GameContentTypeEnum::Combat, BusiestFight});
    game.Play({"until form 2001", "until splash false"});
    game.DrawEvery = SampleEvery;
    EnterArena(game);
    game.DrawEvery = 1;
    game.TakeTimes();
    game.SavePicture(picture, PictureFrame);
    Fight(game, LongestFight);
    ReportFrames(fmt::format("fight {}", BusiestFight), game.TakeTimes());
}

void MeasureMemory() {
    constexpr int MoreLevels = 50, ModeSwitches = 20;
    constexpr float Briefly = 1;  // seconds
    TimedGame game(Veteran{});
    game.DrawEvery = SampleEvery;
    game.Play({"until form 104", "until splash false"});

    // The races and fights draw every frame, as in play, which holds some 8 MB more than frames drawn now and then.
    // Loading and the way to the start line are sampled, to keep the case short.
    const auto drawnAsPlayed = [&](auto&& play) {
        game.DrawEvery = 1;
        play();
        game.DrawEvery = SampleEvery;
    };
    // Runs on across both calls of `play`: the first races levels 17 to 32, the second 33 to 82.
    int level = FirstLevelWithOwnCar;
    const auto play = [&](int levels, int switches) {
        for (int race = 0; race < levels; ++race) {
            LoadLevel(game, level++);
            GoToStartLine(game);
            drawnAsPlayed([&] { Race(game, Briefly); });
            // Drops the collected samples, which would otherwise pile up and count as growth of
            // the game's memory.
            game.TakeTimes();
        }
        // Leaves the last race for a build screen, from which the modes are switched.
        LoadLevel(game, level);
        // One pass switches twice, there and back, so 2 switches make one fight and 20 make ten.
        for (int done = 0; done < switches; done += 2) {
            SwitchMode(game, GameContentTypeEnum::Combat);
            EnterArena(game);
            drawnAsPlayed([&] { Fight(game, Briefly); });
            game.Play({"tap 2002/ResetButton"});
            AwaitBuildScreen(game);
            SwitchMode(game, GameContentTypeEnum::Race);
            game.TakeTimes();
        }
        return Usage::PeakMegabytes();
    };
    // The order matters: the peak is a high-water mark of the whole process, so the second value
    // can not be below the first, and their difference is what the longer play added.
    const double peak = play(RaceLevels, 2), later = play(MoreLevels, ModeSwitches);
    Report("peak memory, all levels and a fight", fmt::format("{:.0f} MB", peak), "200 MB");
    Report(fmt::format("  after {} more levels and {} mode switches", MoreLevels, ModeSwitches),
           fmt::format("{:.0f} MB, {:+.1f} %", later, 100 * (later / peak - 1)), "within 5 %");
}

}  // namespace rt::bench
