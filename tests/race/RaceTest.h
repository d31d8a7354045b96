#pragma once

#include <vector>

#include "engine/scene/data/Fields.h"
#include "engine/storage/Storage.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "support/DriverTest.h"

namespace rt::VyRace {

/// Blocks as row, column and id.
using Build = std::vector<BlackAssemblySetting>;

/// The car that every player has, on those wheels and with those blocks added.
inline Build Buggy(int wheelId = 2001, Build extras = {}) {
    extras.insert(extras.begin(), {{3, 3, 1001}, {3, 2, 5001}, {2, 2, wheelId}, {2, 4, wheelId}});
    return extras;
}

class RaceTest : public DriverTest {
protected:
    static constexpr int LevelCount = 16;

    /// Starts the game as a player who is past the tutorials and has that build in the first carport.
    void StartAt(int level, const Build& build = Buggy()) {
        SaveAt(level, build);
        AwaitBuildScreen();
    }

    /// Such a player's record, which the game reads as it starts.
    static void SaveAt(int level, const Build& build = Buggy()) {
        UserData record{.ComplatedGuideGroupIdList = {1, 2, 3, 4, 5, 6},
                        .IsCompletedGameScore = true,
                        .CarportAssemblySettingMap = {{0, build}},
                        .LogicLevelId = (level - 1) % LevelCount,
                        .UiLevelId = level};
        for (const BlackAssemblySetting& block : build) record.Blocks.push_back({block.BlockId, UnlockSource::BuilderStore});
        Storage::Settings().SetString(RaceUserComponent::SettingKey, Fields::ToText(record));
    }

    void AwaitBuildScreen() { Play({"until form 104", "wait 0.5"}); }
    /// From the build screen to the end of the countdown.
    void LineUp() { Play({"tap 104/StartButton", "until form 101", "wait 2.05"}); }

    /// Holds "go" until the race is over or the time is up, and returns the seconds that took.
    float Race(float limit = 60) {
        Play({"key Space down"});
        float seconds = 0;
        for (; seconds < limit && State()["flow"] == "GameFsmStatePlaying"; seconds += 0.25f) Play({"wait 0.25"});
        Play({"key Space up"});
        return seconds;
    }
};

}  // namespace rt::VyRace
