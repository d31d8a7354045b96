/*
 * Runs the game on prepared saves and splits the cost of each frame into logic and drawing. The
 * world's `Present` event leads to `Draw`, which notes its own thread time, and `FrameEnded` leads
 * to `EndFrame`, which takes that time off the thread's total, files the samples in `_times` and
 * clears the note for the next frame. `TakeTimes` hands the samples over and starts anew. Seed and
 * saves are fixed, so that runs can be compared.
 */
#include "TimedGame.h"

#include <malloc.h>

#include <nlohmann/json.hpp>

#include "combat/data/CombatUserComponent.h"
#include "engine/core/runtime/Random.h"
#include "engine/core/runtime/Screen.h"
#include "engine/core/runtime/Time.h"
#include "engine/render/output/Picture.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Ui.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "shell/GameLuncherEntry.h"

namespace rt::bench {
namespace {

constexpr unsigned Seed = 1;

/// A truck on three wheels with a drill, a rotor and a propeller, which gets through most terrain.
constexpr auto RaceRecord = R"({"ComplatedGuideGroupIdList": [1, 2, 3, 4, 5, 6], "IsCompletedGameScore": true,
  "Blocks": [{"BlockId": 1003}, {"BlockId": 2004}, {"BlockId": 4001}, {"BlockId": 4003}, {"BlockId": 4005}],
  "CarportAssemblySettingMap": {"0": [
    {"BlockId": 1003, "IndexZ": 2, "IndexY": 3}, {"BlockId": 4001, "IndexZ": 5, "IndexY": 3},
    {"BlockId": 4003, "IndexZ": 1, "IndexY": 3}, {"BlockId": 4005, "IndexZ": 2, "IndexY": 4},
    {"BlockId": 2004, "IndexZ": 2, "IndexY": 2}, {"BlockId": 2004, "IndexZ": 3, "IndexY": 2},
    {"BlockId": 2004, "IndexZ": 4, "IndexY": 2}]}})";

/// Four weapons, as the last opponent has.
constexpr auto CombatRecord = R"({"ComplatedGuideGroupIdList": [0], "CarportArchiveDataList": [{"CarPartBuildDataList": [
  {"CarPartLvId": 1002004, "CorePivotInContainerGridIndex": [2, 3]}, {"CarPartLvId": 2003004, "CorePivotInContainerGridIndex": [2, 2]},
  {"CarPartLvId": 4002004, "CorePivotInContainerGridIndex": [4, 3]}, {"CarPartLvId": 4005003, "CorePivotInContainerGridIndex": [4, 4]},
  {"CarPartLvId": 4007004, "CorePivotInContainerGridIndex": [3, 5]}, {"CarPartLvId": 3001004, "CorePivotInContainerGridIndex": [2, 5]},
  {"CarPartLvId": 4001004, "CorePivotInContainerGridIndex": [2, 6]}]}]})";

/// Walks the allocator's bins, which costs enough to show among the logic, so only slow frames are described with it.
size_t HeapBytes() { return TimedGame::DescribeSlowerThan > 0 ? mallinfo2().uordblks : 0; }

// Has to run before the game starts, so that it finds these records as its saves.
void StoreRecords(TimedGame::Veteran player) {
    auto race = nlohmann::json::parse(RaceRecord), combat = nlohmann::json::parse(CombatRecord);
    race["UiLevelId"] = combat["CurLv"] = player.Level;
    // This number counts from 0 and the other from 1: player level 16 is stored as 15 here.
    race["LogicLevelId"] = player.Level - 1;
    Storage::Settings().SetString(std::string(VyRace::RaceUserComponent::SettingKey), race.dump());
    Storage::Settings().SetString(Combat::CombatUserComponent::mCombatUserLocalDataIndex, combat.dump());
    Storage::Prefs().SetInt(GameLuncherEntry::mCachedGameContentTypeTag, static_cast<int>(player.Mode));
}

}  // namespace

double FrameTimes::PacedMilliseconds() const {
    Series paced = Whole;
    // Raises short frames to the length of the frame rate and leaves longer ones. With a floor of
    // 20 ms, frames of 5 and 30 ms would add up to 50 ms.
    for (double& frame : paced.Values) frame = std::max(frame, 1e3 * Game::FrameSeconds);
    return paced.Sum();
}

// The members' order in the class matters: the folder is made before the game that is given its
// path, and is destroyed after it, while the subscriptions and the driver go before the game.
TimedGame::TimedGame(std::optional<Veteran> player) : _game({.DataFolder = _saves.Path()}) {
    Time::SimulateWallClock(Time::UtcNow());
    Random::Seed(Seed);
    if (player) StoreRecords(*player);
    _game.Start();
    _drawing = World::Current().Present.Subscribe([this] { Draw(); });
    _timing = World::Current().FrameEnded.Subscribe([this] { EndFrame(); });
    // Leaves the cost of starting out of the first frame's samples and of the physics work.
    TakeTimes();
    _driver.emplace(_game, Seed);
}

void TimedGame::Play(std::initializer_list<std::string_view> commands) {
    for (const std::string_view command : commands) {
        const driver::Reply reply = _driver->Run(driver::Command(command));
        // The first failure stops the list, and the message names the command, since a case is a
        // long chain of them.
        if (reply["ok"] == false) throw std::runtime_error(fmt::format("{}: {}", command, reply["error"].get<std::string>()));
    }
}

bool TimedGame::Await(std::string_view condition, float seconds) {
    // A condition not met in time is an ordinary answer here, so it gives false and does not throw
    // as in `Play`.
    return _driver->Run(driver::Command(fmt::format("until {} within {}", condition, seconds)))["ok"] == true;
}

bool TimedGame::Holds(std::string_view condition) {
    return _driver->Run(driver::Command(fmt::format("expect {}", condition)))["ok"] == true;
}

FrameTimes TimedGame::TakeTimes() {
    const PhysicsWork now = Physics::Work();
    // The physics counts on without a reset, so the work of a run is a difference: 1000 substeps
    // at the last call and 1600 now make 600.
    _times.Work = now - std::exchange(_workBefore, now);
    RestartClocks();
    return std::exchange(_times, {});
}

// Whatever was done since the last frame ended, such as saving a picture, stays out of the next
// frame.
void TimedGame::RestartClocks() {
    _frame = {};
    _processorAtFrameStart = Usage::ProcessorMilliseconds();
    _threadAtFrameStart = Usage::ThreadMilliseconds();
    _heapAtFrameStart = HeapBytes();
}

void TimedGame::Draw() {
    // Goes by the game's frame number, so with 90 the frames 90, 180 and so on are drawn, whenever
    // the value was set. Zero must be tested first, as the remainder by zero is undefined.
    if (DrawEvery == 0 || Time::Frame() % DrawEvery != 0) return ColdCaches ? SpoilCaches() : void();
    const double before = Usage::ThreadMilliseconds();
    _overlay.Clear();
    Ui::Draw(_overlay);
    _screen.Draw(_overlay, Screen::Width(), Screen::Height());
    // The calling thread's share alone; work that drawing gives to other threads shows in the
    // processor time of the frame.
    _drawMilliseconds = Usage::ThreadMilliseconds() - before;
    _times.DrawCalls.Values.push_back(_screen.Stats().DrawCalls);
    _times.Triangles.Values.push_back(_screen.Stats().Triangles);
}

void TimedGame::SpoilCaches() {
    // More than a processor's last level of cache holds, so that none of the logic's data is left in it.
    static std::vector<unsigned char> spoiler(std::size_t{48} << 20);
    const double before = Usage::ThreadMilliseconds();
    // One write every 64 bytes touches each cache line of that size, 786,432 of them in 48 MiB,
    // without the cost of writing every byte.
    for (std::size_t line = 0; line < spoiler.size(); line += 64) ++spoiler[line];
    _spoilMilliseconds = Usage::ThreadMilliseconds() - before;
}

void TimedGame::SavePicture(std::filesystem::path file, size_t frame) {
    _pictureFile = std::move(file);
    _pictureFrame = frame;
}

void TimedGame::EndFrame() {
    const double processor = Usage::ProcessorMilliseconds(), thread = Usage::ThreadMilliseconds();
    _times.Whole.Values.push_back(_frame.Lap());
    // If the thread was busy for 9 ms and 7 ms of it went into drawing, the logic took 2 ms. The
    // exchange also clears the spoiling time, so that it is not taken off a later frame.
    _times.Logic.Values.push_back(thread - std::exchange(_threadAtFrameStart, thread) - _drawMilliseconds.value_or(0) -
                                  std::exchange(_spoilMilliseconds, 0));
    // Must come before the starting values and the drawing time are renewed below, because the
    // description is made from them.
    if (DescribeSlowerThan > 0 && _times.Whole.Values.back() > DescribeSlowerThan)
        DescribeSlowFrame(_times.Whole.Values.back(), _times.Logic.Values.back(), processor - _processorAtFrameStart);
    _heapAtFrameStart = HeapBytes();
    // Frames that were not drawn add nothing here, so these two series can be shorter than the
    // others and their medians speak of drawn frames alone.
    if (_drawMilliseconds) {
        _times.Processor.Values.push_back(processor - _processorAtFrameStart);
        _times.Drawing.Values.push_back(*_drawMilliseconds);
    }
    _processorAtFrameStart = processor;
    _drawMilliseconds.reset();
    // Draws once more, since this frame may have been one that was skipped. Emptying the path
    // makes it a single picture, and the clocks restart because capturing and writing it would
    // otherwise count in the next frame.
    if (!_pictureFile.empty() && _times.Whole.Values.size() == _pictureFrame) {
        _overlay.Clear();
        Ui::Draw(_overlay);
        SavePng(_screen.Capture(_overlay, Screen::Width(), Screen::Height()), std::exchange(_pictureFile, {}));
        RestartClocks();
    }
}

void TimedGame::DescribeSlowFrame(double whole, double logic, double processor) {
    const RenderStats& drawn = _screen.Stats();
    // The sizes are unsigned, so a heap that shrank wraps around; the cast to a signed type brings
    // the sign back, and 1000 - 3000 prints as -2 kB.
    const auto heap = static_cast<double>(static_cast<ptrdiff_t>(HeapBytes() - _heapAtFrameStart));
    fmt::print(stderr, "slow frame {}: {:.1f} ms; logic {:.1f} ms, drawing {:.1f} ms of the game's thread, {:.1f} ms processor; ",
               Time::Frame(), whole, logic, _drawMilliseconds.value_or(0), processor);
    fmt::print(stderr, "{} calls, {} triangles, {:.0f} kB uploaded, heap {:+.0f} kB\n", drawn.DrawCalls, drawn.Triangles,
               static_cast<double>(drawn.UploadedBytes) / 1e3, heap / 1e3);
}

}  // namespace rt::bench
