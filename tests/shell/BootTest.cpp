/*
 * Starts the whole shell from its start scene and checks what comes of it: the game mode, the
 * saved profile, play time and login dates, the splash and the language. Saved values or broken
 * content that the start should meet are put in place before Boot. Results are read from storage,
 * the log, the splash and the journal of analytics events. The dictionary tests at the end start
 * nothing and work on the language files alone.
 */
#include <pugixml.hpp>
#include <set>

#include "engine/ui/text/Text.h"
#include "framework/resource/ResourceComponent.h"
#include "shell/GameDateComponent.h"
#include "shell/ShellTest.h"
#include "shell/localization/XmlLocalizationHelper.h"
#include "shell/records/UniversalUserComponent.h"
#include "shell/splash/GlobalLoadingView.h"

namespace rt {
namespace {

using Startup = ShellTest;
using Launcher = GameLuncherEntry;
using enum GameContentTypeEnum;

constexpr auto RecordKey = UniversalUserComponent::mUniversalUserLocalDataIndex;
constexpr auto RichRecord = R"({"GoldCoin":900,"Diamond":0,"PlayerName":"Ann","PlayerCountry":3,"PlayerSex":1})";

TEST_F(Startup, AFirstStartEntersTheRaceMode) {
    Boot();
    EXPECT_EQ(Launcher::CurGameContent(), Race);
    EXPECT_TRUE(Launcher::Instance->IsSuccessPreload);
    EXPECT_FALSE(SplashView::Instance->IsShown());
    EXPECT_EQ(Sent("app_home").size(), 1);
    Launcher::UserUniversal->AddGoldCoin(100);
    // The cost is not checked against the balance: 0 + 100 - 150 = -50. Each change reaches
    // storage without a separate save, and the text is compared exactly, so the order of its
    // fields counts too.
    Launcher::UserUniversal->CostGoldCoin(150);
    EXPECT_EQ(Storage::Settings().GetString(RecordKey),
              R"({"GoldCoin":-50,"Diamond":0,"PlayerName":"Tarlock","PlayerCountry":16,"PlayerSex":0})");
}

TEST_F(Startup, TheSavedModeWinsUnlessItIsNoMode) {
    Boot();
    // 7 and -1 stand for no mode and must give way to the one passed in.
    for (const auto& [saved, expected] : {std::pair{1, Combat}, {0, Race}, {7, Race}, {-1, Race}}) {
        Storage::Prefs().SetInt(Launcher::mCachedGameContentTypeTag, saved);
        Launcher::Instance->InitGameMode(Race, false);
        EXPECT_EQ(Launcher::CurGameContent(), expected) << saved;
    }
}

TEST_F(Startup, AModeSwitchClosesTheFormsAndKeepsTheProfile) {
    Boot();
    const FormBase& settings = Open(UIFormId::SettingForm);
    Tap(settings, "Girl");
    // Choosing the mode that already runs must change nothing, so the form stays open.
    Launcher::Instance->ChangeGameMode(Race);
    EXPECT_TRUE(settings.IsOpen());

    Launcher::Instance->ChangeGameMode(Combat);
    EXPECT_FALSE(settings.IsOpen());
    EXPECT_TRUE(SplashView::Instance->IsShown());
    // The old mode's procedure has to notice the change, go through preload again and reach the
    // new mode, whose procedure takes the splash away.
    Frames(3);
    EXPECT_FALSE(SplashView::Instance->IsShown());
    EXPECT_EQ(Launcher::UserUniversal->PlayerSex(), 1);
    EXPECT_EQ(Storage::Prefs().GetInt(Launcher::mCachedGameContentTypeTag), 1);
    ASSERT_EQ(Sent("gaming").size(), 1);
    // The event names the mode that was left, not the one entered.
    EXPECT_EQ(Sent("gaming")[0]["game_name"], "竞速");
}

TEST_F(Startup, QuittingBeforeTheRecordIsLoadedLeavesItAlone) {
    Storage::Settings().SetString(RecordKey, RichRecord);
    World::Current().LoadScene(StartScene);
    // Boot would wait long enough for the record to load, so the scene is started by hand and quit
    // after two frames. At that point the profile in memory holds defaults, and writing it would
    // wipe the player's data.
    Frames(2);
    World::Current().Quit();
    EXPECT_EQ(Storage::Settings().GetString(RecordKey), RichRecord);
}

TEST_F(Startup, AnUnreadableRecordIsKeptAside) {
    Storage::Settings().SetString(RecordKey, R"({"GoldCoin":9)");
    Boot();
    // This change writes a fresh record under the usual key, so the damaged text survives only if
    // it was copied aside before. The balance of 1 shows that nothing was salvaged from it.
    Launcher::UserUniversal->AddGoldCoin(1);
    EXPECT_EQ(Launcher::UserUniversal->GetGoldCount(), 1);
    EXPECT_EQ(Storage::Settings().GetString(std::string(RecordKey) + ".Unreadable"), R"({"GoldCoin":9)");
}

TEST_F(Startup, ABrokenTableIsNamedOnTheSplash) {
    const std::string path = "Assets/GameUniversalAssets/DataTables/Constant.txt";
    // Mounting at the path of the shell's own table replaces its content for this test.
    Assets::Mount(path, "\t1\tfive\n");
    Boot();
    EXPECT_TRUE(Logged("Can not load data table '" + path + "' from '" + path + "' with error message"));
    EXPECT_EQ(Launcher::Procedure->CurrentProcedureName(), "ProcedurePreload");
    EXPECT_EQ(Part(*SplashView::Instance, "Caption").Get<Text>()->GetText(), "Could not load " + path);
}

TEST_F(Startup, OnlyFocusedTimeCountsAsPlayed) {
    Storage::Prefs().SetString(GameDateComponent::Prefs_UserPlayGameHistoryTimeLen, "100");
    Boot();
    for (int stretch = 0; stretch < 2; ++stretch) {
        Seconds(2.2f);
        World::Current().SetFocus(false);
        Seconds(5);
        World::Current().SetFocus(true);
    }
    // The time in focus is at most 0.5 + 2.2 + 2.2 = 4.9 seconds, of which 4 whole ones are added
    // to the saved 100. The two absences of 5 seconds add nothing.
    EXPECT_EQ(Storage::Prefs().GetString(GameDateComponent::Prefs_UserPlayGameHistoryTimeLen), "104");
    // The second event covers only the second stretch, so the measurement starts anew when the
    // focus returns.
    EXPECT_NEAR(Sent("gaming").at(1)["_duration"].get<double>(), 2.2, 0.05);
}

TEST_F(Startup, LoginsAreComparedByTheirDate) {
    Boot();
    // The simulated clock starts at 15:00, so 14 hours earlier is 01:00 on the same day and 16
    // hours earlier is 23:00 on the day before. Both are less than 24 hours ago, so elapsed time
    // alone would not tell them apart.
    for (const auto& [hoursAgo, sameDay] : {std::pair{14, true}, {16, false}}) {
        Launcher::Date->SetLocalLoginDate(Time::UtcNow() - std::chrono::hours(hoursAgo));
        Launcher::Date->LocalLogin();
        EXPECT_EQ(Launcher::Date->IsSameDay(), sameDay) << hoursAgo;
    }
    // 2 to the power of 32 does not fit into 32 bits, so a saved date that was narrowed would come
    // back changed.
    const auto after2038 = GameDateComponent::ConvertToDateTime(std::int64_t{1} << 32);
    Launcher::Date->SetLocalLoginDate(after2038);
    EXPECT_EQ(Launcher::Date->GetLastLginDate(), after2038);
}

TEST_F(Startup, ANewProgressAnimationReplacesTheOldWithoutJumpingAhead) {
    Boot();
    SplashView& splash = *SplashView::Instance;
    std::string done;
    splash.SetActivateState(true);
    splash.SetLoadProgressAnim(0, 0.6f, 1, [&] { done += "first"; });
    Seconds(0.5f);
    splash.SetLoadProgressAnim(0.9f, 1, 1, [&] { done += "second"; });
    // The first animation is halfway from 0 to 0.6. The second asks to begin at 0.9, but the bar
    // goes on from 0.3.
    EXPECT_NEAR(splash.GetCurLoadProgressValue(), 0.3f, 0.02f);
    Seconds(2.4f);
    // The replaced animation must never report its end.
    EXPECT_EQ(done, "second");
    splash.SetActivateState(false);
    // The splash was up for 0.5 + 2.4 = 2.9 seconds, reported in whole seconds.
    EXPECT_EQ(Sent("app_home").back()["_duration"], 2);
}

TEST_F(Startup, ALoadingPeriodThatIsRestartedEndsOnce) {
    Boot();
    int ends = 0;
    const Subscription subscription = GlobalLoadingView::ShowCompleteEvent.Subscribe([&] { ++ends; });
    GlobalLoadingView::ShowLoading(true);
    Seconds(0.5f);
    // The new period of 2 seconds counts from here: after 1.9 the splash is still up, after 2.1 it
    // is gone. The first period's end must not fire in between.
    GlobalLoadingView::Instance->Show(2);
    Seconds(1.9f);
    EXPECT_TRUE(SplashView::Instance->IsShown());
    Seconds(0.2f);
    EXPECT_FALSE(SplashView::Instance->IsShown());
    EXPECT_EQ(ends, 1);
}

// Title is the text expected for the key Settings, and Variant is the resource variant expected
// with it.
struct LanguageCase {
    std::string Device, Saved, Title, Variant;
};

// GoogleTest finds this by its name and uses it to describe a failing case.
void PrintTo(const LanguageCase& test, std::ostream* out) { *out << "saved " << test.Saved << " on a " << test.Device << " device"; }

class BootLanguage : public ShellTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(BootLanguage, IsTheSavedOneOrTheDevicesOrEnglish) {
    Storage::Settings().SetString("Setting.Language", GetParam().Saved);
    Boot(*ParseLanguage(GetParam().Device));
    EXPECT_TRUE(Launcher::Instance->IsSuccessPreload);
    EXPECT_EQ(Launcher::Localization->GetString("Settings"), GetParam().Title);
    EXPECT_EQ(Launcher::Resource->CurrentVariant, GetParam().Variant);
}

// Klingon is no language, so the device's Russian is used. German is one, but ends in English and
// not in the device's language. A case is named by joining Device and Saved, so each pair must be
// unique and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, BootLanguage,
                         testing::Values(LanguageCase{"Russian", "Klingon", "Настройки", "zh-cn"},
                                         LanguageCase{"Russian", "German", "Settings", "en-us"},
                                         LanguageCase{"Thai", "Vietnamese", "Cài đặt", "zh-cn"},
                                         LanguageCase{"PortuguesePortugal", "", "Definições", "zh-cn"}),
                         [](const auto& test) { return test.param.Device + test.param.Saved; });

using Dictionaries = EngineTest;

TEST_F(Dictionaries, ReadingStopsAtARepeatedKey) {
    LocalizationComponent texts;
    EXPECT_FALSE(XmlLocalizationHelper::ParseData(texts, "<Dictionaries><Dictionary"));
    // The entry for another language is passed over. Reading ends at the second A, which leaves
    // the first value in place and B unread.
    EXPECT_FALSE(XmlLocalizationHelper::ParseData(texts, R"(<Dictionaries>
        <Dictionary Language="Russian"><String Key="A" Value="other"/></Dictionary>
        <Dictionary Language="English"><String Key="A" Value="first"/><String Key="A" Value="again"/><String Key="B"/></Dictionary>
    </Dictionaries>)"));
    EXPECT_EQ(texts.GetString("A"), "first");
    EXPECT_FALSE(texts.HasRawString("B"));
}

TEST_F(Dictionaries, EveryLanguageHasEveryKey) {
    const auto keysOf = [](std::string_view language) {
        pugi::xml_document document;
        document.load_string(
            Assets::ReadBytes(fmt::format("Assets/GameUniversalAssets/Localization/{}/Dictionaries/Default.xml", language)).c_str());
        // A multiset keeps repeated keys, so one that a language holds twice shows up as
        // unmatched. It also iterates in sorted order, which the set difference requires.
        std::multiset<std::string> keys;
        for (const auto& key : document.select_nodes("//String/@Key")) keys.insert(key.attribute().value());
        return keys;
    };
    const auto english = keysOf("English");
    // If the files could not be read, all the sets would be empty and the comparison would pass
    // without testing anything.
    ASSERT_FALSE(english.empty());
    for (const auto language : {"Vietnamese", "PortuguesePortugal", "Russian"}) {
        std::vector<std::string> unmatched;
        std::ranges::set_symmetric_difference(english, keysOf(language), std::back_inserter(unmatched));
        EXPECT_EQ(unmatched, std::vector<std::string>{}) << language;
    }
}

}  // namespace
}  // namespace rt
