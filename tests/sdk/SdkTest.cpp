/*
 * Starts the services on a temporary data folder, steps them, and reads back what they sent and
 * logged. `Launch` has to come before `Seconds` or `Await`, which step the game it creates. The
 * journal is read from disk again on each query, so answers are current, while the log gathers
 * lines in memory for the whole test.
 */
#include "sdk/SdkTest.h"

#include <cmath>
#include <thread>

#include "engine/core/files/Files.h"
#include "engine/core/runtime/Time.h"
#include "sdk/GameConfig.h"

namespace rt {

SdkTest::~SdkTest() {
    // The game goes first, so that what it logs while closing still reaches this test's sink.
    _game.reset();
    Log::Redirect(_previousSink);
}

void SdkTest::Launch(const Settings& settings, std::chrono::sys_seconds clock) {
    if (_game) _game->Quit();
    LaunchOptions options{.DataFolder = _folder.Path(), .HostDefaults = {{"runMode", "Debug"}, {"ad", "watch"}, {"memoryMb", "4000"}}};
    // Added after the defaults so that a test's own value wins over them.
    options.HostDefaults.insert(options.HostDefaults.end(), settings.begin(), settings.end());
    _game.emplace(options);
    // Set before `GameConfig` is added, so that the services start at the simulated time.
    Time::SimulateWallClock(clock);
    Node::Create("GameConfig").Add<GameConfig>();
    Seconds(0.1f);
}

void SdkTest::Seconds(float seconds) {
    // Rounded to whole frames, since a division that falls just short would otherwise lose one.
    for (long frame = std::lround(seconds / Game::FrameSeconds); frame > 0; --frame) _game->Step(Game::FrameSeconds);
}

void SdkTest::Await(const bool& done) {
    using namespace std::chrono;
    // Network replies take real time, so this sleeps between frames and fails after 20 s. The
    // assertion leaves this method only, and the caller goes on.
    for (const auto deadline = steady_clock::now() + 20s; !done; std::this_thread::sleep_for(1ms)) {
        ASSERT_LT(steady_clock::now(), deadline);
        _game->Step(Game::FrameSeconds);
    }
}

std::string SdkTest::Journal() const { return Files::Read(_folder.Path() / "events.jsonl").value_or(""); }

std::vector<nlohmann::json> SdkTest::Lines() const {
    std::vector<nlohmann::json> lines;
    std::istringstream journal(Journal());
    for (std::string line; std::getline(journal, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

SdkTest::Names SdkTest::Sent(std::string_view channel, std::string_view prefix) const {
    Names names;
    for (const auto& line : Lines())
        if (line["channel"] == channel && line["name"].get<std::string>().starts_with(prefix)) names.push_back(line["name"]);
    return names;
}

std::vector<nlohmann::json> SdkTest::Payloads(std::string_view name) const {
    std::vector<nlohmann::json> payloads;
    for (const auto& line : Lines())
        if (line["name"] == name) payloads.push_back(line["payload"]);
    return payloads;
}

int SdkTest::TimesLogged(std::string_view part) const {
    // Counts lines, so a line that holds the text twice counts once.
    return static_cast<int>(std::ranges::count_if(_log, [&](const std::string& line) { return line.find(part) != line.npos; }));
}

}  // namespace rt
