/*
 * Starts the game through DriverRun on damaged saves and halved asset files, and judges it by its
 * exit status, its error lines and what is left on the disk. Saves are written before the launch,
 * since the script only begins to check once the game is up. Each save case has a folder of its
 * own, whereas the asset cases share one copy and put every file back before the next.
 */
#include <gtest/gtest.h>

#include "engine/core/files/Files.h"
#include "engine/scene/data/Assets.h"
#include "support/DriverRun.h"

namespace rt {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr auto Shared = "GuideSetting.UniversalUserData", Racing = "Setting.RaceUserData";

// A record is JSON text inside a JSON string, so a string value is escaped here a second time. A
// bare 77 therefore makes a record of the wrong type in a file that still parses.
std::string SaveWith(const char* key, const json& value) { return json{{key, value}}.dump(); }

TEST(DamageTest, AnUnreadableSaveIsReportedAndKeptAndTheGameStarts) {
    constexpr int Many = 1'000'000;
    // The brackets balance, so this is valid JSON and nothing but its depth can trouble a parser.
    const std::string nested = std::string(Many, '[') + std::string(Many, ']');
    const struct {
        const char* Name;
        std::string Save, Kept;
    } cases[] = {
        {"cut off", R"({"Setting.RaceUserData": "{\"UiLevelId\":77)", "77"},
        {"no text", std::string("\0\xFF\xFE 77", 6), "77"},
        {"nested beyond any stack", R"({"Lost": 77, "Deep": )" + nested + R"(, "Last": 1})", "77"},
        {"huge", SaveWith("Name", std::string(20 * Many, '7')), "77"},
        {"record cut off", SaveWith(Racing, R"({"UiLevelId":77)"), "77"},
        {"record no text", SaveWith(Racing, 77), "77"},
        {"record nested beyond any stack", SaveWith(Racing, R"({"Blocks":)" + nested + R"(,"UiLevelId":77})"), "77"},
        {"member mistyped", SaveWith(Shared, R"({"GoldCoin":"77"})"), "77"},
        {"number too large", SaveWith(Shared, R"({"GoldCoin":7777777777777})"), "7777777777777"},
    };
    for (const auto& [name, save, kept] : cases) {
        SCOPED_TRACE(name);
        const TemporaryFolder saves;
        Files::Write(saves.Path() / "settings.json", save);
        const DriverRun run({"--data-dir", saves.Path()}, "until form 104\nexpect level 1\nexpect gold 0");
        EXPECT_EQ(run.Status, 0) << run.ErrorLines;
        EXPECT_NE(run.ErrorLines.find("[Error] Can not read"), std::string::npos) << run.ErrorLines;

        // Damage can be kept in two places: the whole file beside the settings, or a single record
        // under a key ending in ".Unreadable". Both are gathered into one text, so the same search
        // serves every case.
        std::string aside = Files::Read(saves.Path() / "settings.json.unreadable").value_or("");
        // The game must have left a readable file. A missing one reads as empty text, on which
        // parse throws and fails the test.
        const json settings = json::parse(Files::Read(saves.Path() / "settings.json").value_or(""));
        for (const auto& [key, value] : settings.items())
            if (key.ends_with(".Unreadable")) aside += value.dump();
        EXPECT_NE(aside.find(kept), std::string::npos);
    }
}

TEST(DamageTest, MembersMissingFromARecordTakeTheirDefaults) {
    const TemporaryFolder saves;
    // The race record lacks its other members and has one more that the test invents; neither may
    // cost the player level 7.
    Files::Write(saves.Path() / "settings.json",
                 json{{Racing, R"({"UiLevelId":7,"LogicLevelId":6,"FromALaterVersion":1})"}, {Shared, R"({"GoldCoin":5})"}}.dump());
    const DriverRun run({"--data-dir", saves.Path()}, "until form 104\nexpect level 7\nexpect gold 5\nstate");
    ASSERT_EQ(run.Status, 0) << run.ErrorLines;
    EXPECT_FALSE(run.Replies.back()["grid"].empty()) << "the starter car";
}

TEST(DamageTest, TheLargestFortuneDoesNotWrapRoundIntoDebt) {
    const TemporaryFolder saves;
    // This is the largest signed 32-bit number, so a single coin more would not fit.
    Files::Write(saves.Path() / "settings.json", SaveWith(Shared, R"({"GoldCoin":2147483647})"));
    const DriverRun run({"--data-dir", saves.Path()}, R"(
        until form 104
        wait 2
        drag item:2001 cell:3,2
        wait 1
        tap 104/StartButton
        key Space down
        until form 102
        expect gold 2147483647)");
    EXPECT_EQ(run.Status, 0) << run.ErrorLines;
}

TEST(DamageTest, ADamagedAssetIsNamedInTheLogAndCrashesNothing) {
    const TemporaryFolder copy;
    Assets::SetRoot({});
    fs::copy(Assets::FileOf(""), copy.Path(), fs::copy_options::recursive);
    for (const std::string asset : {"Start.scene", "GameUniversalAssets/Framework.template", "GameMain/UI/UIForms/BuildForm.template",
                                    "GameMain/So/Blocks/Buggy.asset", "GameMain/Entities/Builder/BuildBoard.template"}) {
        SCOPED_TRACE(asset);
        const std::string whole = Files::Read(copy.Path() / asset).value();
        Files::Write(copy.Path() / asset, whole.substr(0, whole.size() / 2));
        const DriverRun run({"--assets", copy.Path()}, "wait 3");
        // Restored before the checks, so that the next run has one damaged file and its log can be
        // searched for that name alone.
        Files::Write(copy.Path() / asset, whole);

        // Two ends are accepted: the game runs to the end of its script, or it exits with 1 and
        // its last line says what can not be loaded.
        const bool playsOn = run.Status == 0, refusesToStart = run.Status == 1 && run.ErrorLines.ends_with("can not be loaded\n");
        EXPECT_TRUE(playsOn || refusesToStart) << run.ErrorLines;
        EXPECT_NE(run.ErrorLines.find(asset), std::string::npos) << run.ErrorLines;
    }
}

}  // namespace
}  // namespace rt
