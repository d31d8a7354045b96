/*
 * Plays whole races in the running game by sending it text commands, then compares the record, the
 * scene state and the singletons with what each step should have left. A test first stores a
 * record and reaches the build screen, then lines up, races and goes on from the result form. That
 * order matters, because lining up taps a button of the build screen and racing needs the
 * countdown to be over. Most checks compare a value taken before a step with the same value after
 * it. The last two tests call the level loader and the unlock calculation directly.
 */
#include "engine/physics/bodies/Body.h"
#include "engine/render/components/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/entity/EntityComponent.h"
#include "framework/ui/UIComponent.h"
#include "race/RaceTest.h"
#include "race/builder/car/CarBuilderEntity.h"
#include "race/flow/GameProgressMgr.h"
#include "race/flow/LevelSceneManager.h"
#include "race/flow/LevelUnlockSystem.h"
#include "race/flow/camera/CameraFollower.h"
#include "race/flow/data/assets/GameSetting.h"
#include "race/flow/level/course/LevelReader.h"
#include "race/ui/hud/ProgressViews.h"
#include "shell/GameLuncherEntry.h"
#include "shell/ui/FormBase.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt::VyRace {
namespace {

struct RaceFlow : RaceTest {
    static UserData& Record() { return GameLuncherEntry::UserRacing->Data(); }
    int Gold() { return State()["gold"]; }
    float PlayerZ() { return GameProgressMgr::Instance().PlayerDataInGame->GetPosition().z; }
    // Finds a node below the race's HUD form, which has to be open by then. A wrong path throws
    // with its own text, so the failure names the missing node.
    static Node& Hud(std::string_view path) {
        Node* node = UniversalUIExtension::GetUIForm(*GameLuncherEntry::UI, UIFormId::GameForm)->GetNode().FindDeep(path);
        if (!node) throw std::runtime_error("no such node: " + std::string(path));
        return *node;
    }
    static RectTransform& RivalMarker() { return *Hud("Ai").Get<RectTransform>(); }
    // GetOrAdd gives a marker that has no CanvasGroup one, so the alpha can be read before
    // anything has faded it.
    static float RivalMarkerAlpha() { return Hud("Ai").GetOrAdd<CanvasGroup>().Alpha; }

    // An advert can be up before the build screen opens and again over it, so both are waited out.
    // Counts taken this way come from the same situation and can be compared exactly.
    int NodesOnTheNextBuildScreen() {
        Play({"until ad false"});
        AwaitBuildScreen();
        Play({"until ad false"});
        return State()["nodes"];
    }

    // Needs the build screen to be open. It checks that the level was completed, not that the
    // player came first, and the long wait lets the result form get ready for the taps that
    // follow.
    void WinUpToTheReward() {
        LineUp();
        Race();
        Play({"expect flow GameFsmStateCompleteLevel", "wait 8"});
    }
};

TEST_F(RaceFlow, WinsBreaksRetriesAndWinsAgainWithoutLeavingAnythingBehind) {
    // Level 17 is past the last of the 16 courses: its logic id is (17 - 1) % 16 = 0, so the first
    // course is driven again under a higher number.
    StartAt(LevelCount + 1);
    WinUpToTheReward();
    Play({"tap 102/PlainButton", fmt::format("until level {}", LevelCount + 2)});
    EXPECT_EQ(Record().SuccessiveWinCount, 1);
    // The baseline, taken on level 18's build screen after one full race.
    const int nodes = NodesOnTheNextBuildScreen();

    LineUp();
    // Drives for three seconds and then breaks the car, which has to replace the race form with
    // the losing form.
    Play({"key Space down", "wait 3", "key Space up", "key B down", "wait 0.1", "key B up", "until form 103", "expect no-form 101",
          "wait 1"});
    EXPECT_EQ(Record().SuccessiveWinCount, 0);
    Play({"tap 103/RetryBtn"});
    // A retry stays on level 18, so the count has to be exactly the baseline; a higher one means
    // that the lost race left nodes behind.
    EXPECT_EQ(NodesOnTheNextBuildScreen(), nodes);

    WinUpToTheReward();
    Play({"tap 102/PlainButton", fmt::format("until level {}", LevelCount + 3)});
    // One and not two, since the loss in between set the streak back to zero.
    EXPECT_EQ(Record().SuccessiveWinCount, 1);
    GameLuncherEntry::UserRacing->SetNewLevelId(LevelCount + 2);  // the same course again, to compare like with like
    EXPECT_EQ(NodesOnTheNextBuildScreen(), nodes);
}

TEST_F(RaceFlow, APlainClaimRightAfterAskingForTheVideoPaysOnce) {
    StartAt(LevelCount + 1);
    WinUpToTheReward();
    // Read after the race but before either button, so that the difference below is the claim's
    // payment alone.
    const int before = Gold();
    // The second tap comes while the video is still being asked for. Waiting until the advert is
    // gone and five seconds more gives a late second payment time to show up in the gold.
    Play({"tap 102/VideoButton", "tap 102/PlainButton", "until form 104", "until ad false", "wait 5",
          fmt::format("expect level {}", LevelCount + 2)});
    EXPECT_EQ(Gold(), before + GameSetting::Instance().Setting().GoldWhenWin);
}

TEST_F(RaceFlow, TheVideoPaysWhatItsButtonShowedAndSecondPlaceAdvancesToo) {
    // Level 21 has logic id (21 - 1) % 16 = 4, the fifth course.
    StartAt(LevelCount + 5);  // whose rival is faster
    LineUp();
    Race();
    // The amounts below are those for second place, so a win here would make the rest meaningless
    // and ends the test.
    ASSERT_FALSE(GameProgressMgr::Instance().AmIFirstRank);
    const int before = Gold();
    Play({"wait 3", "tap 102/VideoButton"});
    // Stays 0 if no node's target ends with "Coins". The number is read before the next commands
    // move on to other forms.
    int shown = 0;
    const auto ui = Play({"ui 102"});
    for (const auto& node : ui["nodes"]) {
        if (node["target"].get<std::string>().ends_with("Coins")) shown = std::stoi(node["text"].get<std::string>());
    }
    Play({"until form 110", "until ad false", "tap 110/SureButton", fmt::format("until level {}", LevelCount + 6)});
    // Second place is paid from GoldWhenComplete, not GoldWhenWin, and the video at least doubles
    // it.
    EXPECT_GE(shown, 2 * GameSetting::Instance().Setting().GoldWhenComplete);
    EXPECT_EQ(Gold(), before + shown);
}

TEST_F(RaceFlow, PausingStopsTheCarsAndGivingUpRestoresTheSpeed) {
    StartAt(LevelCount + 1);
    LineUp();
    Play({"key Space down", "wait 3", "tap 101/ReStart", "until form 112"});
    // Compared for exact equality after two seconds, so even a slow creep during the pause is
    // noticed.
    const float pausedAt = PlayerZ();
    Play({"wait 2", "key Space up"});
    EXPECT_EQ(PlayerZ(), pausedAt);
    Play({"tap 112/btnContinue", "wait 0.5"});
    EXPECT_GT(PlayerZ(), pausedAt);
    // "Go" was released while the game was paused, and that release must not be lost, or the car
    // would drive on with no key held.
    EXPECT_FALSE(GameProgressMgr::Instance().IsTouchDownScooter);
    Play({"tap 101/ReStart", "until form 112", "tap 112/btnFinish", "until form 103", "expect no-form 112"});
    // Giving up leaves the pause without the continue button, so this way out has to bring the
    // time scale back to 1 as well.
    EXPECT_EQ(Time::Scale, 1);
    EXPECT_EQ(Record().RestartCount, 1);
}

TEST_F(RaceFlow, TheMirrorsCameraStopsWhenTheRaceEndsUnderIt) {
    StartAt(LevelCount + 1);
    LineUp();
    const Camera& rearview = *CameraFollower::Instance->RearviewCamera;
    Play({"key Space down"});
    // When the mirror comes on depends on the rival, so it is polled for up to 100 steps of 0.1 s,
    // ten seconds in all.
    for (int step = 0; step < 100 && !rearview.IsLive(); ++step) Play({"wait 0.1"});
    ASSERT_TRUE(rearview.IsLive());
    // "Go" is still held and the mirror is live when the car breaks, which is the moment under
    // test.
    Play({"key B down", "until form 103"});
    EXPECT_FALSE(rearview.IsLive());
}

TEST_F(RaceFlow, AStuckCarIsTowedToTheNextCheckpointButNotBeforeOrAfterTheRace) {
    StartAt(LevelCount + 1);
    // The steps of LineUp without its final wait, so that the tow key is pressed during the
    // countdown.
    Play({"tap 104/StartButton", "until form 101", "key U down", "wait 0.1", "key U up", "wait 2"});
    const float start = PlayerZ();
    Play({"wait 3.5"});
    EXPECT_NEAR(PlayerZ(), start, 0.5f) << "asked during the countdown";
    Play({"key U down", "wait 0.1", "key U up", "wait 3.5"});
    const float checkpoint = LevelReader::Instance().SafePoints.front()->GetPosition().z;
    EXPECT_NEAR(PlayerZ(), checkpoint, 1);
    // Asks for a tow and ends the race while the request is still under way. The limit of 30 past
    // the checkpoint leaves room for the second of driving and what the car rolls on.
    Play({"key Space down", "wait 1", "key Space up", "key U down", "wait 1.5"});
    GameProgressMgr::Instance().Fail();
    Play({"wait 3"});
    EXPECT_LT(PlayerZ(), checkpoint + 30);
}

TEST_F(RaceFlow, ARivalThatFallsOffTheCourseDropsOutOfTheRaceAndOutOfSight) {
    StartAt(LevelCount + 1);
    LineUp();
    GameProgressMgr& progress = GameProgressMgr::Instance();
    // The test speaks of "the" rival and reads the front of the list, so there must be exactly
    // one.
    ASSERT_EQ(progress.AiDataInGames().size(), 1u);
    CarBuilderEntity& rival = *progress.AiDataInGames().front()->Entity;
    // Into the abyss under the course, well ahead of the player and still driving on.
    rival.SetPosition({rival.GetPosition().x, -8, PlayerZ() + 60});
    rival.GetCarRigidbody().SetVelocity({0, 0, 12});
    Play({"wait 0.5"});
    ASSERT_TRUE(rival.Fail());
    // Ranks are worked out again here so that the next check does not read an old result. The
    // rival was put 60 units ahead, so the player is first just because a fallen car no longer
    // counts.
    progress.UpdatePlayerRank();
    EXPECT_TRUE(progress.AmIFirstRank);
    EXPECT_EQ(progress.GetDistanceCarToPlayer(), 0);
    // On the HUD's bar its marker fades and stays where it went out, though the car falls on.
    const float fellAt = progress.AiDataInGames().front()->GetLevelProgressFromStartToEnd();
    const float markedAt = RivalMarker().AnchoredPosition().x;
    Play({"wait 1"});
    // The rival's own progress still grows, which shows that the marker stands still because it
    // was stopped and not because the car was.
    EXPECT_GT(progress.AiDataInGames().front()->GetLevelProgressFromStartToEnd(), fellAt);
    EXPECT_EQ(RivalMarker().AnchoredPosition().x, markedAt);
    EXPECT_EQ(RivalMarkerAlpha(), GamingRankView::OutOfRaceAlpha);

    Race();
    Play({"expect flow GameFsmStateCompleteLevel"});
    EXPECT_TRUE(progress.AmIFirstRank);
    // The fall began at y = -8. By the end of the race it has been halted above -60, and two
    // seconds later the position is still exactly the same.
    const Vec3 held = rival.GetPosition();
    EXPECT_GT(held.y, -60);
    Play({"wait 2"});
    EXPECT_EQ(rival.GetPosition(), held);

    // The next race's rival is in it again.
    Play({"wait 6", "tap 102/PlainButton", fmt::format("until level {}", LevelCount + 2)});
    AwaitBuildScreen();
    LineUp();
    Play({"key Space down", "wait 2", "key Space up"});
    // Neither the faded look nor the stopped marker may carry over into the next race.
    EXPECT_EQ(RivalMarkerAlpha(), 1);
    EXPECT_GT(RivalMarker().AnchoredPosition().x, 0);
}

TEST_F(RaceFlow, LeavingTheModeTakesAllOfTheRaceAwayAndComingBackWorks) {
    StartAt(LevelCount + 1);
    const auto grid = State()["grid"];
    GameLuncherEntry::Instance->ChangeGameMode(GameContentTypeEnum::Combat);
    Play({"until procedure ProcedurePreloadCombat"});
    // The race's state machine and entities must be gone as soon as the other mode starts to
    // preload; the camera is looked at later, once that mode's first form is open.
    EXPECT_FALSE(GameProgressMgr::Instance().Fsm);
    EXPECT_TRUE(GameLuncherEntry::Entity->GetAllLoadedEntities().empty());
    Play({"until form 2001"});
    EXPECT_FALSE(CameraFollower::Instance);
    GameLuncherEntry::Instance->ChangeGameMode(GameContentTypeEnum::Race);
    AwaitBuildScreen();
    // The board is built again after the return and has to hold the same blocks as before.
    EXPECT_EQ(State()["grid"], grid);
    WinUpToTheReward();
}

TEST_F(RaceFlow, ALoadWaitsForARunningUnloadEvenOneThatFailsAndTakesOverAPreload) {
    StartAt(LevelCount + 1);
    for (const char* path : {"Assets/A.scene", "Assets/B.scene"}) Assets::Mount(path, "[{}]");
    LevelSceneManager& levels = LevelSceneManager::Instance();
    std::string trace;
    const auto note = [&](const char* what) {
        // Index 7 is the first character after "Assets/", so loading "Assets/A.scene" adds " +A"
        // to the trace.
        return [&trace, what](const std::string& path, const std::any&) { trace += what + path.substr(7, 1); };
    };
    // The callbacks write to the trace by reference, so it is declared before the subscriptions
    // and outlives them.
    const Subscription listeners[] = {levels.OnLevelSceneLoadEvent.Subscribe(note(" +")),
                                      levels.OnLevelSceneUnLoadEvent.Subscribe(note(" -"))};
    // There is no such scene, so this unload fails. The load of A that waits behind it must still
    // go ahead.
    levels.Unload("Assets/Missing.scene");
    levels.Load("Assets/A.scene");
    Play({"wait 0.2"});
    levels.Prelaod("Assets/B.scene");
    levels.UnloadCurLevel();
    levels.Load("Assets/B.scene");
    Play({"wait 0.2"});
    levels.UnloadCurLevel();
    Play({"wait 0.2"});
    // The single +B stands for the preload and the load together, and it comes after -A because
    // the load waited for the unload. The missing scene adds nothing.
    EXPECT_EQ(trace, " +A -A +B -B");
}

TEST_F(RaceFlow, UnlockProgressRunsFromOneRewardLevelToTheNext) {
    StartAt(LevelCount + 1);
    const auto block = GameSetting::Instance().GetBlockSoById(4001);
    const BlockReward reward{.RewardType = RewardType::Progress, .BlockSo = block};
    // Listed with level 10 before level 5, so the result must not depend on the order of the list.
    GameSetting::Instance().Setting().LevelReward->Rewards = {{10, {reward}}, {5, {reward}}};
    // A reward is unlocked one level after its own, so the steps end at 6 and 11. Level 1 is 1/6
    // of the way to 6, level 7 is (7 - 6) / (11 - 6) = 0.2, and level 11 is full.
    for (const auto& [level, progress, unlocked] : {std::tuple{1, 1 / 6.f, false}, {7, 0.2f, false}, {11, 1.f, true}}) {
        const LevelUnlockInfo info = LevelUnlockSystem::GetUnlockInfo(level, RewardType::Progress);
        EXPECT_FLOAT_EQ(info.Progress, progress) << level;
        EXPECT_EQ(info.Unlocked, unlocked) << level;
    }
    // After the last reward there is nothing to advance towards, and the same holds once the
    // player owns the block.
    EXPECT_FALSE(LevelUnlockSystem::GetUnlockInfo(12, RewardType::Progress).Available());
    GameLuncherEntry::UserRacing->AddBlock(4001, 1, UnlockSource::LevelReward);
    EXPECT_FALSE(LevelUnlockSystem::GetUnlockInfo(7, RewardType::Progress).Available());
}

}  // namespace
}  // namespace rt::VyRace
