/*
 * Checks which events the services report, in what order and with which values, from a first start
 * through later launches on the same data folder. Each test sets the host, the simulated clock or
 * the stored data, lets frames pass, and reads back the journal or the log. The journal is what
 * was sent, whereas the log is what was printed, and some tests need the two to differ. What is
 * stored in one launch is what the next one starts from.
 */
#include "sdk/SdkTest.h"
#include "sdk/analytics/AnalyticsController.h"
#include "sdk/data/PrefsStore.h"
#include "sdk/data/SDKLocalData.h"
#include "sdk/native/NativeController.h"

namespace rt {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using AnalyticsTest = SdkTest;

// The event must reach the publisher even though its line is missing from the log.
TEST_F(AnalyticsTest, AReleaseBuildStartsWithoutItsInformationLines) {
    Launch({{"runMode", "Release"}});
    EXPECT_EQ(TimesLogged("InitMediationAds"), 1);
    EXPECT_EQ(TimesLogged("InitSDK"), 0);
    EXPECT_EQ(TimesLogged("app_open"), 0);
    EXPECT_EQ(Sent("publisher", "app_open").size(), 1u);
}

TEST_F(AnalyticsTest, AFreshStartReportsInOrderAndGivesAwayNoKey) {
    Launch({{"tablet", "true"}, {"memoryMb", "2049"}, {"attributionDevKey", "secret-1"}, {"revenueAppKey", "secret-2"}});
    constexpr auto Property = "flushCurrentUserInfo";
    EXPECT_EQ(Sent("publisher"), (Names{Property, Property, "app_open", Property, Property, "app_foreground"}));
    // The memory is given in whole gigabytes, rounded up: 2049 MB is just over 2, so 3 is
    // reported.
    EXPECT_EQ(json(Payloads(Property)),
              R"([{"_inst_ver": "1.0.0"}, {"_app_version": "1.0.0"}, {"_memory_size": 3}, {"is_system_rooted": 1}])"_json);
    // Searched for as raw text, because parsing into `json` sorts the members and would hide their
    // order.
    EXPECT_NE(Journal().find(R"({"count":1,"life_first":true,"day_first":true,"_day":1,"user_day":1,"user_24h":1})"), std::string::npos);
    EXPECT_EQ(Journal().find("secret"), std::string::npos);
    EXPECT_EQ(TimesLogged("secret"), 0);
}

TEST_F(AnalyticsTest, TheDayCountersFollowTheLaunches) {
    // The first launch is at 08:00 of the publisher's day, so its second day starts after 16 hours.
    const struct {
        // Counted from the first launch, not from the one before. 17 h is 01:00 of the second day,
        // so "_day" and "user_day" become 2 while "day_first" stays false. "user_24h" first moves
        // at 30 h, beyond a full 24 hours. 30 h and 32 h fall on the same day, yet "user_day" and
        // "user_24h" rise with both launches.
        std::chrono::hours After;
        bool FirstOfDay;
        int Day, UserDay, User24h;
    } launches[] = {{0h, true, 1, 1, 1}, {15h, false, 1, 1, 1}, {17h, false, 2, 2, 1}, {30h, true, 2, 3, 2}, {32h, false, 2, 4, 3}};
    int count = 0;
    for (const auto& launch : launches) {
        Launch({}, FirstDay + launch.After);
        ++count;
        EXPECT_EQ(Payloads("app_open").at(0), (json{{"count", count},
                                                    {"life_first", count == 1},
                                                    {"day_first", launch.FirstOfDay},
                                                    {"_day", launch.Day},
                                                    {"user_day", launch.UserDay},
                                                    {"user_24h", launch.User24h}}));
    }
}

TEST_F(AnalyticsTest, AnUnreadableDateCountsAsMissing) {
    Launch();
    for (const char* key : {"registerDate", "lastOpenDate", "lastDay"}) PrefsStore::Instance().SetString(key, "the other day");
    Launch({}, FirstDay + 100h);
    EXPECT_EQ(Payloads("app_open").at(0)["_day"], 1);
    EXPECT_EQ(Payloads("app_open").at(0)["day_first"], true);
    // 100 hours after midnight of 10 March is 04:00 on the 14th, which is 12:00 on the publisher's
    // clock, eight hours ahead.
    EXPECT_EQ(PrefsStore::Instance().GetString("registerDate"), "2024-03-14 12:00");
}

// With the 0.1 s of the launch, 45.9 s have passed: two full reports of 20 s, then a rest of 5.9 s
// that is cut to 5 when the focus goes.
TEST_F(AnalyticsTest, TimeOnlineIsReportedEveryTwentySecondsAndWhenTheFocusGoes) {
    Launch();
    Seconds(45.8f);
    World::Current().SetFocus(false);
    std::vector<int> durations;
    for (const json& run : Payloads("app_run")) durations.push_back(run["_duration"]);
    EXPECT_EQ(durations, (std::vector{20, 20, 5}));
    EXPECT_EQ(SDKLocalData::TotalOnLineTime(), 45);
    EXPECT_EQ(Payloads("app_background").at(0)["mode_name"], "back");
}

// 2048 MB counts as two gigabytes and 2150 MB, rounded up, as three. The online time starts at 298
// s so that the five seconds carry it over 300. Of the ad counts, 44 is too low, 45 sends the
// milestone, and 50 must not send it again.
TEST_F(AnalyticsTest, MilestonesAreSentOnceAndOnlyFromDevicesOfThreeGigabytes) {
    for (const auto& [memory, milestones] : {std::pair{"2048", Names{}}, {"2150", Names{"online_time_Lv.5", "video_count_45"}}}) {
        Launch({{"memoryMb", memory}});
        // The launch sends names of its own on this channel, so they are counted first and left
        // out below.
        const auto startUp = std::ssize(Sent("attribution"));
        SDKLocalData::SetTotalOnLineTime(298);
        Seconds(5);
        for (const int ads : {44, 45, 50}) SDKLocalData::SetRewardAdShowedCount(ads);
        const Names sent = Sent("attribution");
        EXPECT_EQ(Names(sent.begin() + startUp, sent.end()), milestones);
    }
}

// The flag is kept between launches. Offline there is no answer, so the stored value stands until
// the last launch is told otherwise.
TEST_F(AnalyticsTest, TheOrganicFlagChangesOnlyOnAnAnswer) {
    Launch({{"install", "organic"}});
    EXPECT_TRUE(SDKLocalData::IsNatureUser());
    Launch({{"online", "false"}});
    EXPECT_TRUE(SDKLocalData::IsNatureUser());
    Launch();
    EXPECT_FALSE(SDKLocalData::IsNatureUser());
}

TEST_F(AnalyticsTest, EventsSurviveAwkwardValues) {
    Launch();
    // Halves round to the even number, so 2.5 gives 2 and 3.5 gives 4.
    for (const float seconds : {2.5f, 3.5f}) AnalyticsController::UploadLoadingOverEvent(seconds);
    EXPECT_EQ(Payloads("app_home").at(0)["_duration"], 2);
    EXPECT_EQ(Payloads("app_home").at(1)["_duration"], 4);

    // The byte FF is not valid UTF-8 and arrives as the replacement character, so the journal line
    // can still be parsed.
    AnalyticsController::Event("awkward", {{"name", "a \"quote\"\n\xFF"}, {"ratio", std::nanf("")}});
    EXPECT_EQ(Payloads("awkward").at(0)["name"], "a \"quote\"\n\uFFFD");

    // A name without a value drops the whole event and leaves one line in the log.
    AnalyticsController::EventFromPairs("odd", std::vector<EventValue>{"a", 1, "b"});
    EXPECT_EQ(Payloads("odd").size(), 0);
    EXPECT_EQ(TimesLogged("[BuriedPoint]"), 1);
}

// Offline, the first call ends after "requestFlow". The second gets as far as "launchFlow", and it
// alone logs the end.
TEST_F(AnalyticsTest, TheReviewFlowStopsAtAFailedRequest) {
    Launch({{"online", "false"}});
    NativeController::OpenReview();
    Seconds(0.1f);
    SetHost("online", "true");
    NativeController::OpenReview();
    Seconds(0.1f);
    EXPECT_EQ(Sent("review"), (Names{"requestFlow", "requestFlow", "launchFlow"}));
    EXPECT_EQ(TimesLogged("open review over !"), 1);
}

}  // namespace
}  // namespace rt
