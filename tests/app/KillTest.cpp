#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sstream>
#include <thread>

#include "app/Game.h"
#include "engine/storage/Storage.h"
#include "framework/fsm/ProcedureComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/records/UniversalUserComponent.h"
#include "support/ChildProcess.h"

namespace rt {
namespace {

/// Earns a coin in every frame, and so never stops saving. Prints the gold that it starts with, and later each amount that has to
/// be on the disk. The game's own saving is all there is; the wait only keeps a busy disk from falling behind the simulated clock.
void EarnForever(const std::filesystem::path& folder) {
    constexpr int FramesBetweenReports = 3;
    Game game({.DataFolder = folder});
    game.Start();
    while (GameLuncherEntry::Procedure->CurrentProcedureName() != "ProcedurePreload") game.Step(Game::FrameSeconds);
    for (UniversalUserComponent& user = *GameLuncherEntry::UserUniversal;; Storage::WaitForDisk()) {
        std::cout << "gold " << user.GetGoldCount() << std::endl;
        for (int frame = 0; frame < FramesBetweenReports; ++frame) {
            user.AddGoldCoin(1);
            game.Step(Game::FrameSeconds);
        }
    }
}

std::vector<int> ReportedGold(const ChildProcess& game) {
    std::vector<int> amounts;
    std::istringstream lines(game.Output());
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("gold ")) amounts.push_back(std::stoi(line.substr(line.find(' '))));
    return amounts;
}

TEST(KillTest, AGameKilledWhileSavingStartsAgainWithAWholeAndRecentSave) {
    constexpr int Kills = 200, LongestLifeMicroseconds = 10'000;
    const TemporaryFolder folder;
    std::mt19937 random(1);
    int saved = 0;
    for (int life = 0; life <= Kills; ++life) {
        ChildProcess game([&] { EarnForever(folder.Path()); });
        ASSERT_TRUE(game.RunsUntil([&] { return ReportedGold(game).size() >= 2; })) << game.ErrorOutput();
        std::this_thread::sleep_for(std::chrono::microseconds(random() % LongestLifeMicroseconds));
        game.Signal(SIGKILL);
        ASSERT_EQ(game.Wait(), -SIGKILL) << game.ErrorOutput();

        ASSERT_GE(ReportedGold(game).front(), saved) << "in life " << life;
        ASSERT_EQ(game.ErrorOutput().find("Can not read"), std::string::npos) << game.ErrorOutput();
        saved = ReportedGold(game).back();
    }
}

}  // namespace
}  // namespace rt
