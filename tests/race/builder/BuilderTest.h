/*
 * Gives the build screen's tests their tools: a record to start from, taps and drags on named
 * targets, and views of the board and the stored record. A test stores its record before the game
 * first runs, because the game reads it while starting. After that, changes are made through the
 * live record or by tapping, and are checked against a fresh reading of the storage.
 */
#pragma once

#include <algorithm>

#include "race/RaceTest.h"
#include "shell/GameLuncherEntry.h"
#include "shell/ui/FormBase.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt::VyRace {

// Prints column before row, as the cell commands do: {3, 5, 5001} reads "5001 at 5,3".
inline void PrintTo(const BlackAssemblySetting& block, std::ostream* out) {
    *out << block.BlockId << " at " << block.IndexZ << "," << block.IndexY;
}

/// The build screen, played by hand.
class BuilderTest : public RaceTest {
protected:
    static RaceUserComponent& Record() { return *GameLuncherEntry::UserRacing; }

    /// The record as the next run would find it.
    static UserData Saved() {
        UserData record;
        // A text that cannot be read fails the test but does not end it, so a record comes back
        // either way.
        EXPECT_EQ(Fields::FromText(Storage::Settings().GetString(RaceUserComponent::SettingKey), record), "");
        return record;
    }

    void StartWith(UserData record) {
        Storage::Settings().SetString(RaceUserComponent::SettingKey, Fields::ToText(record));
        AwaitBuildScreen();
    }

    /// A player past the tutorials, who owns the starting blocks and these, with that build on the board.
    static UserData Veteran(int level, const Build& build, std::initializer_list<int> owned = {}) {
        // The logic id is not wrapped here, so the level has to lie between 1 and 16. Blocks of
        // the build are not added to the owned ones; those must be passed in.
        UserData record{.ComplatedGuideGroupIdList = {1, 2, 3, 4, 5, 6},
                        .IsCompletedGameScore = true,
                        .CarportAssemblySettingMap = {{0, build}},
                        .LogicLevelId = level - 1,
                        .UiLevelId = level};
        for (const int id : owned) record.Blocks.push_back({id, UnlockSource::BuilderStore});
        return record;
    }

    Build Board() {
        Build board;
        const driver::Reply state = State();
        for (const auto& piece : state["grid"]) board.push_back({piece["row"], piece["column"], piece["id"]});
        return board;
    }

    // The pause lets the form that a tap opens or closes settle before the next step.
    void Tap(const std::string& target) { Play({"tap " + target, "wait 0.6"}); }

    static Node& Part(UIFormId form, std::string_view path) {
        const FormBase* open = UniversalUIExtension::GetUIForm(*GameLuncherEntry::UI, form);
        // A closed form and an unknown path end in the same exception.
        Node* node = open ? open->GetNode().FindDeep(path) : nullptr;
        if (!node) throw std::runtime_error("no such node: " + std::string(path));
        return *node;
    }
};

}  // namespace rt::VyRace
