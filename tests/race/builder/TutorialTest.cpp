/*
 * Plays the guided lessons through pointer scripts and reads the outcome from the guide
 * controller, the open overlay and the record's list of completed groups. That list steers the
 * tests, because a lesson already on it does not run again. A lesson's steps and its frame need
 * time to settle, which is why checks on them come after a Play with a wait.
 */
#include <fstream>

#include "engine/core/runtime/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIComponent.h"
#include "race/builder/BuilderTest.h"
#include "race/ui/build/BuildForm.h"
#include "race/ui/guide/GameGuideCtrl.h"
#include "race/ui/inventory/UIBuilderSystem.h"
#include "shell/assets/UniversalAssetUtility.h"
#include "shell/guide/GuideForm.h"

namespace rt::VyRace {
namespace {

using Group = GameGuideGroupTypeEnum;

struct Tutorial : BuilderTest {
    static GameGuideCtrl& Guide() { return GameGuideCtrl::Instance(); }

    // Empties the list before the start, so the lesson due at this level opens by itself. Tests
    // that choose the lesson themselves start with Veteran's list as it is and clear it
    // afterwards, just before StartGuideGroup.
    void StartLesson(int level) {
        UserData record = Veteran(level, Buggy());
        record.ComplatedGuideGroupIdList.clear();
        StartWith(record);
    }
};

/// Every overlay that is open, whoever asked for it.
std::vector<GuideForm*> OpenOverlays() {
    std::vector<GuideForm*> overlays;
    for (const auto& form : GameLuncherEntry::UI->GetAllLoadedUIForms()) {
        if (auto* overlay = dynamic_cast<GuideForm*>(form.Get())) overlays.push_back(overlay);
    }
    return overlays;
}

struct NewPlayer : BuilderTest, testing::WithParamInterface<int> {};

TEST_P(NewPlayer, CompletesAllSixLessons) {
    Screen::Resize({GetParam(), GetParam() * 16 / 9});
    // Each line is played by itself. If the file could not be opened, the loop would run no step
    // and the checks on the saved record would fail.
    std::ifstream scenario(Assets::FileOf("Assets/../tests/scenarios/new_player.drive"));
    for (std::string line; std::getline(scenario, line);) {
        if (!line.empty() && !line.starts_with('#')) Play({line});
    }
    Screen::Resize(Screen::DefaultSize);

    UserData record = Saved();
    // The order is that of completion, not of the ids.
    EXPECT_EQ(record.ComplatedGuideGroupIdList, (std::vector{1, 2, 5, 4, 6, 3}));
    EXPECT_EQ(record.BlockRemakeInfoMap[2001].MaxSpeed, 13);
    EXPECT_EQ(record.BlockSkins.size(), 1u);
    EXPECT_TRUE(record.IsCompletedGameScore);
}

INSTANTIATE_TEST_SUITE_P(AtWidth, NewPlayer, testing::Values(540, 1080), testing::PrintToStringParamName());

TEST_F(Tutorial, OnlyTheGuidedDropMovesItOnButTheDefaultLayoutIsExempt) {
    StartLesson(3);
    const Build body{{3, 3, 1001}};
    // In turn: the right block on the wrong cell, the wrong block on the right cell, the body
    // moved away, and a tap without a drag. The body stands alone although the record holds a
    // whole buggy, because the lesson lays out its own start.
    for (const char* wrong : {"drag item:5001 cell:5,3", "drag item:2001 cell:2,3", "drag cell:3,3 cell:0,0", "tap item:5001"}) {
        Play({wrong, "wait 0.5", "expect no-form 109"});
        EXPECT_EQ(Board(), body) << wrong;
    }
    Play({"drag item:5001 cell:2,3", "wait 0.2"});
    EXPECT_EQ(Guide().CurGuideStepIndex, 2);
}

TEST_F(Tutorial, FindsItsBlockOnAnotherTabAndGivesUpOnOneThatIsNotThere) {
    StartWith(Veteran(3, {}));
    // Leaves the tab that holds 5001, so the drag below finds the block because the lesson has
    // turned back to it.
    Tap("104/TabSpecial");
    Record().Data().ComplatedGuideGroupIdList.clear();
    Guide().StartGuideGroup(Group::GuideBuileWholeCar);
    Play({"wait 0.2", "drag item:5001 cell:2,3", "wait 0.2"});
    EXPECT_EQ(Guide().CurGuideStepIndex, 2);

    Guide().AbandonCurGuide();
    // Load hands out the shared settings object, so the controller sees this id, which no block
    // has. The lesson must then end at once without being recorded, and the screen must still
    // answer taps.
    Assets::Load<GameGuideSettings>("Assets/GameMain/So/GameGuideSettingSo.asset")->GuideBuildWholeCarBoxBlockId = 4242;
    Guide().StartGuideGroup(Group::GuideBuileWholeCar);
    EXPECT_FALSE(Guide().IsInGuiding());
    EXPECT_TRUE(Record().Data().ComplatedGuideGroupIdList.empty());
    Play({"tap 104/SettingsButton", "until form 111 within 1"});
}

TEST_F(Tutorial, TheWheelLessonFramesTheNodeThatItsSettingsNameOrElseTheWheelsCell) {
    StartWith(Veteran(1, Buggy()));
    Record().Data().ComplatedGuideGroupIdList.clear();
    const auto settings = Assets::Load<GameGuideSettings>("Assets/GameMain/So/GameGuideSettingSo.asset");
    const auto centre = [](UIFormId form, std::string_view path) { return Part(form, path).Get<RectTransform>()->ScreenRect().Center(); };
    // Starts the lesson with the given path, measures where the frame came to rest and abandons
    // the lesson, which leaves it unrecorded so that the next call can start it again.
    const auto framed = [&](std::string_view path) {
        settings->BuildWheelFindBlockPath = path;
        Guide().StartGuideGroup(Group::GuideBuildWheel);
        Play({"wait 0.5"});
        EXPECT_TRUE(Guide().IsInGuideGroup(Group::GuideBuildWheel)) << path;
        const Vec2 frame = centre(UIFormId::GuideForm, "Frame");
        Guide().AbandonCurGuide();
        return frame;
    };

    EXPECT_LT(glm::distance(framed("BlockList/Cells"), centre(UIFormId::BuildForm, "BlockList/Cells")), 1.f);
    const auto* build = UniversalUIExtension::GetUIForm<BuildForm>(*GameLuncherEntry::UI, UIFormId::BuildForm);
    for (const std::string_view ownCell : {"", "NoSuchNode"}) {
        const Vec2 frame = framed(ownCell);
        ASSERT_TRUE(build->GetBlockIconRectTransform(settings->BuildWheelBlockId)) << ownCell;
        EXPECT_LT(glm::distance(frame, build->GetBlockIconRectTransform(settings->BuildWheelBlockId)->ScreenRect().Center()), 1.f)
            << ownCell;
    }
}

TEST_F(Tutorial, ALessonCutShortByAChangeOfModeIsNotRecordedAndComesAgain) {
    StartLesson(8);
    ASSERT_TRUE(Guide().IsInGuideGroup(Group::GuideKnowTerrainTag));
    Play({"tap 104/BattleButton", "until form 2001", "wait 1"});
    EXPECT_FALSE(Guide().IsInGuiding());
    // The stored copy is checked here: a lesson entered in it would not come back on the return to
    // the build screen.
    EXPECT_TRUE(Saved().ComplatedGuideGroupIdList.empty());

    GameLuncherEntry::Instance->ChangeGameMode(GameContentTypeEnum::Race);
    AwaitBuildScreen();
    EXPECT_TRUE(Guide().IsInGuideGroup(Group::GuideKnowTerrainTag));
}

// The overlay is a single-instance form: while it loads, a second opening is refused, and the controller waits for the serial id
// that it was given the first time.
TEST_F(Tutorial, RequestsWhileTheOverlayLoadsOpenItOnce) {
    StartWith(Veteran(1, Buggy()));
    UIComponent& ui = *GameLuncherEntry::UI;
    const std::string overlayAsset = UniversalAssetUtility::GetUIFormAsset("Assets/GameUniversalAssets/UI/UIForms/GuideForm");
    struct Case {
        const char* name;
        bool cancelFirst;  ///< the first loading is called off, as a level's end does
    };
    for (const Case& c : {Case{"two requests in one frame", false}, Case{"a request after the loading was called off", true}}) {
        ASSERT_EQ(OpenOverlays().size(), 1u) << c.name;
        // The overlay is open even while no lesson runs, so it has to be closed, and the closing
        // finished, before a start has anything to load.
        ui.CloseUIForm(OpenOverlays().front()->SerialId());
        Play({"wait 0.1"});
        Record().Data().ComplatedGuideGroupIdList.clear();

        Guide().StartGuideGroup(Group::GuideBuildWheel);
        ASSERT_TRUE(ui.IsLoadingUIForm(overlayAsset)) << c.name;
        // Without the cancel, the second request has to make do with the load in flight. With it,
        // the controller must not go on waiting for a serial id that will not arrive, but load
        // afresh. Either way one overlay results.
        if (c.cancelFirst) ui.CloseAllLoadingUIForms();
        Guide().StartGuideGroup(Group::GuideBuildWheel);
        ASSERT_TRUE(ui.IsLoadingUIForm(overlayAsset)) << c.name;
        Play({"wait 0.5"});

        const auto overlays = OpenOverlays();
        ASSERT_EQ(overlays.size(), 1u) << c.name;
        EXPECT_EQ(Guide().ActivatedGuideFormLogic(), overlays.front()) << c.name;
        EXPECT_TRUE(Guide().IsInGuideGroup(Group::GuideBuildWheel)) << c.name;
        Record().Data().ComplatedGuideGroupIdList = {1, 2, 3, 4, 5, 6};  // so that the second request, still queued, is dropped
        Guide().AbandonCurGuide();
    }
}

TEST_F(Tutorial, TheGhostCannotBePickedUpAndTheTuningLessonPointsAtAButton) {
    StartLesson(1);
    Part(UIFormId::GuideForm, ".").SetActive(false);  // without the mask, the pointer reaches the board
    Play({"tap cell:3,2"});
    EXPECT_EQ(Board().size(), 2u);
    Guide().AbandonCurGuide();

    Record().SetNewLevelId(4);
    Tap("item:2001");
    EXPECT_TRUE(Guide().IsInGuideGroup(Group::GuideRemake));
    // The paths come from the settings asset, so a renamed button shows up here as a path that
    // finds nothing.
    EXPECT_TRUE(Guide().FindUIRectTransform(Guide().Setting().GuideRemakeBtnAddBFindPath));
    EXPECT_TRUE(Guide().FindUIRectTransform(Guide().Setting().GuideRemakeBtnDelBFindPath));
}

}  // namespace
}  // namespace rt::VyRace
