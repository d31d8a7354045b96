/*
 * Plays several launches on one data folder and checks what passes from one to the next through
 * the saved settings, and what each launch reports in its event journal. The constructor writes
 * the save before the first launch. Launch then runs a script to its end, after which Settings and
 * Events read the files that it left. Since the folder is kept throughout a test, the order of its
 * launches matters.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "support/DriverRun.h"

namespace rt {
namespace {

using nlohmann::json;
using Names = std::vector<std::string>;

/// The whole game, launched again and again on one data folder, as a racer who is past the tutorials.
class LaunchTest : public testing::Test {
protected:
    // The record is dumped to text before it goes into the file, because the settings hold it as a
    // string and not as an object.
    LaunchTest() {
        const json record{{"UiLevelId", 9}, {"LogicLevelId", 8}, {"ComplatedGuideGroupIdList", {1, 2, 3, 4, 5, 6}}};
        std::ofstream(Folder.Path() / "settings.json") << json{{"Setting.RaceUserData", record.dump()}};
    }

    // The given script begins once form 104 is open and the splash has gone, so its first tap
    // meets a usable screen. A failed assertion in here leaves Launch, not the test that called
    // it.
    void Launch(const std::string& script, Names options = {}) {
        options.insert(options.end(), {"--data-dir", Folder.Path()});
        const DriverRun run(options, "until form 104\nuntil splash false\n" + script);
        ASSERT_EQ(run.Status, 0) << run.Replies.back() << '\n' << run.ErrorLines;
    }

    /// What the last launch told the outside services, of the events whose names start so.
    std::vector<json> Events(std::string_view prefix) const {
        std::vector<json> events;
        std::ifstream journal(Folder.Path() / "events.jsonl");
        for (std::string line; std::getline(journal, line);)
            if (json event = json::parse(line); event["name"].get<std::string>().starts_with(prefix)) events.push_back(event);
        return events;
    }

    json Settings() const { return json::parse(std::ifstream(Folder.Path() / "settings.json")); }

    TemporaryFolder Folder;
};

// The first launch ends with `kill` as soon as the form has closed, so what is checked after it
// has to be on the disk by then.
TEST_F(LaunchTest, TheSwitchesAndTheProfileSurviveARestart) {
    Launch(R"(tap 104/SettingsButton
              wait 1
              tap 111/Music/Button
              tap 111/Vibration/Button
              tap 111/Girl
              tap 111/Canada
              tap 111/NameInput
              type "Жук"
              tap 111/CloseButton
              until no-form 111
              kill)");
    // The record is a string, hence the second parse. The typed quotation marks are part of the
    // name, which puts the escaping through both layers of JSON to the test.
    const auto name = json::parse(Settings()["GuideSetting.UniversalUserData"].get<std::string>())["PlayerName"].get<std::string>();
    ASSERT_NE(name.find(R"("Жук")"), name.npos) << name;
    EXPECT_EQ(Settings()["Setting.MusicMuted"], true);

    Launch(R"(tap 104/SettingsButton
              wait 1
              expect shown 111/Girl/state
              expect hidden 111/Boy/state
              expect shown 111/Canada/ChosenMark
              tap 111/Music/Button
              tap 111/Sound/Button
              expect text 111/NameInput )" +
           name);
    EXPECT_EQ(Settings()["Setting.MusicMuted"], false) << "it was still off, so the tap turned it on";
    EXPECT_EQ(Settings()["Setting.SoundMuted"], true);
    // The first launch switched vibration off, so the taps of the second must not report any.
    EXPECT_TRUE(Events("vibrate").empty());
}

TEST_F(LaunchTest, TheLanguageIsTheDevicesUntilAnotherIsSaved) {
    const auto host = Folder.Path() / "host.json";
    std::ofstream(host) << json{{"language", "Russian"}};
    // Each entry holds the title expected now and the choice made for the launch after it. The
    // host says Russian every time, so the second title, in Vietnamese, shows that a saved choice
    // outranks the device.
    const std::pair<std::string, std::string> launches[] = {
        {"Настройки", "open-form 160\ntap 160/Vietnamese"},
        {"Cài đặt", "open-form 160\ntap 160/Portuguese"},
        {"Definições", "load-scene Assets/Sdk/Scenes/ChangeLanguage.scene\ntap ChangeLanguage/ChineseSimplified"},
        {"Settings", ""},  // there is no Chinese dictionary
    };
    for (const auto& [title, choiceOfNext] : launches)
        Launch("open-form 111\nwait 1\nexpect text 111/Title " + title + '\n' + choiceOfNext, {"--host", host});
}

TEST_F(LaunchTest, TheDayCountersFollowTheClock) {
    // The second launch is seven hours after the first on the same date, and the third is on the
    // next date. The launches count 1, 2, 3 while the day goes 1, 1, 2.
    const std::pair<std::string, int> launches[] = {{"2024-03-10T02:00:00Z", 1}, {"2024-03-10T09:00:00Z", 1}, {"2024-03-11T09:00:00Z", 2}};
    int count = 0;
    for (const auto& [clock, day] : launches) {
        Launch("", {"--clock", clock});
        const json opening = Events("app_open").at(0)["payload"];
        EXPECT_EQ(opening["count"], ++count);
        EXPECT_EQ(opening["life_first"], count == 1);
        EXPECT_EQ(opening["_day"], day);
    }
}

TEST_F(LaunchTest, EachOutcomeOfAVideoHasItsFunnelAndOnlyAWatchedOnePays) {
    // "watch" has to come last: the part it pays for stays in the shared save, where the outcomes
    // after it would find it.
    const std::pair<std::string, Names> outcomes[] = {
        {"no-fill", {"video_click", "video_noAds"}},
        {"fail", {"video_click", "video_play", "video_fail"}},
        {"skip", {"video_click", "video_play", "video_fail"}},
        {"watch", {"video_click", "video_play", "video_success", "video_fail"}},
    };
    const auto host = Folder.Path() / "host.json";
    for (const auto& [outcome, funnel] : outcomes) {
        SCOPED_TRACE(outcome);
        std::ofstream(host) << json{{"ad", outcome}};
        Launch("wait 1\ntap 104/BlockCell[0]/BuyButton\nwait 4\nexpect ad false", {"--host", host});
        // The names are compared as a list, so an event too many or out of turn fails as well.
        Names sent;
        for (const json& event : Events("video_")) sent.push_back(event["name"]);
        EXPECT_EQ(sent, funnel);
        constexpr auto SnowPlough = R"("BlockId":4002)";
        // Reading the record as a string removes the outer escaping, so the quotation marks here
        // are plain ones.
        EXPECT_EQ(Settings()["Setting.RaceUserData"].get<std::string>().find(SnowPlough) != std::string::npos, outcome == "watch");
    }
}

}  // namespace
}  // namespace rt
