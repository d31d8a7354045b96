/*
 * Runs the ad services on a simulated host and checks what the player is paid and what is
 * reported. A test launches the services, chooses the ads' behaviour through host settings such as
 * "ad", and steps frames so that ads load and play in simulated time. It then reads the journal of
 * sent events, the nodes on screen and the `rewards` counter, which the reward callback raises.
 * The launch must come first, because it creates the game that `Seconds` steps.
 */
#include "engine/core/runtime/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "sdk/GameConfig.h"
#include "sdk/SdkTest.h"
#include "sdk/ads/AdRevenue.h"
#include "sdk/ads/AdsController.h"
#include "sdk/data/PrefsStore.h"
#include "sdk/data/SDKLocalData.h"
#include "shell/GameLuncherEntry.h"
#include "shell/services/ads/AdComponent.h"

namespace rt {
namespace {

class AdsTest : public SdkTest {
protected:
    void AskForReward() {
        AdsController::PlayRewardAd([this] { ++rewards; }, "test");
    }
    static Node* OnScreen(std::string_view name) { return World::Current().FindByName(name); }

    int rewards = 0;
};

TEST_F(AdsTest, EachOutcomeGivesItsFunnelAndPaysOrNotAndLeavesTheNextAdWorking) {
    const struct {
        // `Usual` is put back before the second request, which has to pay whatever the first did.
        // For "haveAd" it stays "false": that case pays without a "video_play", so its second
        // request pays in the same way.
        const char *Key, *Value, *Usual;
        Names Funnel;
        int Rewards;
    } cases[] = {
        {"ad", "watch", "watch", {"video_click", "video_play", "video_success", "video_fail"}, 1},
        {"ad", "skip", "watch", {"video_click", "video_play", "video_fail"}, 0},
        {"ad", "fail", "watch", {"video_click", "video_play", "video_fail"}, 0},
        {"ad", "no-fill", "watch", {"video_click", "video_noAds"}, 0},
        {"online", "false", "true", {"video_click", "video_noAds"}, 0},
        {"haveAd", "false", "false", {"video_click", "video_success", "video_fail"}, 1},
    };
    for (const auto& outcome : cases) {
        SCOPED_TRACE(fmt::format("{} {}", outcome.Key, outcome.Value));
        Launch({{outcome.Key, outcome.Value}});
        rewards = 0;
        // The launches share one data folder, so the stored count is cleared to let every case
        // expect 0 or 1.
        SDKLocalData::SetRewardAdShowedCount(0);
        AskForReward();
        Seconds(4);
        EXPECT_EQ(Sent("publisher", "video_"), outcome.Funnel);
        EXPECT_EQ(rewards, outcome.Rewards);
        EXPECT_EQ(SDKLocalData::RewardAdShowedCount(), outcome.Rewards);

        SetHost(outcome.Key, outcome.Usual);
        Seconds(0.1f);
        AskForReward();
        Seconds(4);
        EXPECT_EQ(rewards, outcome.Rewards + 1);
    }
}

TEST_F(AdsTest, ARepeatedRequestIsIgnoredForTwoSecondsAndWhileAnAdPlays) {
    Launch({{"ad", "no-fill"}});
    AskForReward();
    Seconds(1.5f);
    AskForReward();
    EXPECT_EQ(Sent("publisher", "video_click").size(), 1);

    SetHost("ad", "watch");
    Seconds(0.6f);
    AskForReward();
    Seconds(2.5f);
    AskForReward();
    Seconds(8);
    EXPECT_EQ(rewards, 1);
}

// Losing and regaining focus under the ad must add no second "app_background", as the ad has
// already sent the game there.
TEST_F(AdsTest, AnAdHoldsTheGameWithoutFocusUntilThePlayerClosesItAndForfeitsTheReward) {
    Launch({{"ad", "manual"}});
    AskForReward();
    Seconds(0.1f);
    const double gameTime = Time::Now();
    World::Current().SetFocus(false);
    World::Current().SetFocus(true);
    Seconds(2);
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_EQ(Sent("publisher", "app_"), (Names{"app_open", "app_foreground", "app_run", "app_background"}));
    EXPECT_EQ(Payloads("app_background").at(0)["mode_name"], "ad");

    Input::PressPointer(FirstFingerId, OnScreen("CloseButton")->Get<RectTransform>()->ScreenRect().Center());
    Input::ReleasePointer(FirstFingerId);
    Seconds(2);
    EXPECT_FALSE(OnScreen("Ad"));
    EXPECT_GT(Time::Now(), gameTime);
    // In milliseconds: 0.1 s and 2 s passed between the request and the tap on the button.
    EXPECT_NEAR(Payloads("app_foreground").back()["background_duration"], 2100, 50);
    EXPECT_EQ(rewards, 0);
}

// 'a' comes too soon after the launch and is refused, 'b' skips that check and is shown, and 'c'
// meets 'b' still playing. Refused requests finish at once, hence "ac" before 'b' closes. 'd'
// fails to show but still finishes, and the count of 1 is for 'b' alone.
TEST_F(AdsTest, EveryInterstitialsFinishActionRunsOnceWhetherShownRefusedOrFailed) {
    Launch();
    std::string finished;
    const auto ask = [&](char name, bool ignoreTime) { AdsController::PlayInsertAd("test", ignoreTime, [&, name] { finished += name; }); };
    ask('a', false);
    ask('b', true);
    Seconds(0.1f);
    ask('c', true);
    EXPECT_EQ(finished, "ac");
    Seconds(2);
    SetHost("ad", "fail");
    ask('d', true);
    Seconds(1);
    EXPECT_EQ(finished, "acbd");
    EXPECT_EQ(SDKLocalData::IntsertAdShowedCount(), 1);
    EXPECT_FALSE(AdsController::GetIsPlayingRewardAdOrInsertAd());
}

// The launch itself steps 0.1 s, so the checks fall at 89.1 s and 90.1 s, on either side of a 90 s
// interval. The last request comes at 102.1 s, just past what the level's rule asks for.
TEST_F(AdsTest, InterstitialsWaitForTheirIntervalAndInRacesForTheirLevel) {
    Launch();
    Seconds(89);
    EXPECT_FALSE(AdsController::CheckCanPlayInsertAd(false));
    Seconds(1);
    EXPECT_TRUE(AdsController::CheckCanPlayInsertAd(false));

    Node::Create("Launcher").Add<GameLuncherEntry>().SetCurUsedGameContent(GameContentTypeEnum::Race);
    AdComponent& entry = Node::Create("Ads").Add<AdComponent>();
    bool finished = false;
    // Refused by the level before anything is reported, yet the finish action runs, so a caller
    // waiting on it can go on.
    entry.ShowInterstitial("test", true, [&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(Sent("publisher", "insert_"), Names{});
    GameConfig::Instance->PlayInsertAdMinLv = 1;
    entry.ShowInterstitial("test");
    EXPECT_EQ(Sent("publisher", "insert_"), Names{"insert_all"});  // the level's rule asks for 102 s at level 1
    Seconds(12);
    entry.ShowInterstitial("test");
    EXPECT_EQ(Sent("publisher", "insert_"), (Names{"insert_all", "insert_all", "insert_select", "insert_show"}));
}

// The interstitial's finish action still has to run here, while the reward callback must not.
TEST_F(AdsTest, WhereTheDeviceForbidsAdsNothingIsAskedSentOrPaid) {
    Launch({{"canInitAds", "false"}});
    bool finished = false;
    AskForReward();
    AdsController::PlayInsertAd("test", true, [&] { finished = true; });
    AdsController::ShowBanner();
    EXPECT_TRUE(finished);
    Seconds(4);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Sent("mediation"), Names{});
    EXPECT_EQ(Sent("publisher", "insert_"), Names{});
    EXPECT_FALSE(AdsController::IsRewardAdReady());
}

// With no ad to fill it, the request for a banner is remembered and met once the host has one.
// Hiding the banner in between withdraws the request.
TEST_F(AdsTest, ABannerAskedForEarlyShowsWhenItLoadsUnlessItIsHiddenFirst) {
    for (const bool hidden : {false, true}) {
        Launch({{"ad", "no-fill"}});
        AdsController::ShowBanner();
        Seconds(0.1f);
        EXPECT_FALSE(OnScreen("Banner"));
        if (hidden) AdsController::HideBanner();
        SetHost("ad", "watch");
        Seconds(0.1f);
        EXPECT_EQ(OnScreen("Banner") == nullptr, hidden);
    }
}

// The price is per thousand impressions: "6" earns 0.006 and "12.5" earns 0.0125, while "200" is
// dropped. The first two add up to 0.0185, which passes a cent, so the total is sent and the sum
// starts again. The last 0.001 stays in the store.
TEST_F(AdsTest, RevenueAddsUpToACentAndImplausiblePricesAreDropped) {
    Launch();
    for (const char* ecpm : {"6", "200", "12.5", "1"}) {
        SetHost("ecpm", ecpm);
        AskForReward();
        Seconds(4);
    }
    const auto impressions = Payloads("ads_revenue");
    ASSERT_EQ(impressions.size(), 3);
    EXPECT_EQ(impressions[1]["revenue"], 0.0125);
    EXPECT_EQ(impressions[1]["adzcode"], "RewardVideo");
    const auto totals = Payloads("Total_Ads_Revenue_001");
    ASSERT_EQ(totals.size(), 1);
    EXPECT_NEAR(totals[0]["value"], 0.0185, 1e-6);
    EXPECT_FLOAT_EQ(PrefsStore::Instance().GetFloat("ads_revenue"), 0.001f);
}

// Text that is not a number as a whole falls back to the digits it starts with, so "12.5x" gives
// 12 and not 12.5. "nan" gives 0, which keeps it out of any sum.
TEST(AdPrice, IsTheWholeTextOrElseItsLeadingDigits) {
    for (const auto& [value, price] : {std::pair<EventValue, float>{"12.5", 12.5f}, {"12.5x", 12}, {"x12", 0}, {"nan", 0}, {7, 7}})
        EXPECT_EQ(AdRevenue::ObjectToFloat(&value), price) << ToText(value);
    EXPECT_EQ(AdRevenue::ObjectToFloat(nullptr), 0);
}

}  // namespace
}  // namespace rt
