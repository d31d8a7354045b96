/*
 * Uses the shell's forms and controls as a player would: it presses nodes where they are on the
 * screen, lets simulated time pass, and reads the result from the nodes, the profile, storage or
 * the analytics events. SetUp boots the shell, so a Forms test begins with a default profile, and
 * SpawnControl puts a single control on a canvas of its own. The waits are matched to the lengths
 * of the animations, so changing a duration means changing the numbers here. The last test boots
 * by itself, as it needs other surroundings.
 */
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/UIEvents.h"
#include "shell/ShellTest.h"
#include "shell/forms/ClaimForm.h"
#include "shell/guide/GuideForm.h"
#include "shell/records/UniversalUserComponent.h"
#include "shell/ui/controls/SimpleButton.h"
#include "shell/ui/controls/VyButton.h"
#include "shell/ui/controls/VyDefaultControls.h"

namespace rt {
namespace {

using Launcher = GameLuncherEntry;

class Forms : public ShellTest {
protected:
    void SetUp() override { Boot(); }

    /// A node in the middle of the screen, with an image and the given components.
    static Node& SpawnControl(const std::string& components) {
        // The argument is pasted into the child's JSON object, so it has to be one or more members
        // without the enclosing braces.
        Node& canvas = Spawn(R"({"Canvas": {}, "Children": [{"Rect": {"Size": 300}, "Image": {}, )" + components + "}]}");
        return *canvas.Child(0);
    }
};

TEST_F(Forms, OnlyRowsOpenAndSingleOnesOnce) {
    EXPECT_FALSE(UniversalUIExtension::OpenUIForm(*Launcher::UI, static_cast<UIFormId>(999)));
    EXPECT_TRUE(Logged("Can not load UI form '999' from data table."));
    EXPECT_TRUE(UniversalUIExtension::OpenUIForm(*Launcher::UI, UIFormId::GuideForm));
    // The first request is still being carried out here. A single form must be refused at this
    // point as well as once it is open.
    EXPECT_FALSE(UniversalUIExtension::OpenUIForm(*Launcher::UI, UIFormId::GuideForm));
    Frames(2);
    EXPECT_FALSE(UniversalUIExtension::OpenUIForm(*Launcher::UI, UIFormId::GuideForm));
    EXPECT_TRUE(UniversalUIExtension::HasUIForm(*Launcher::UI, UIFormId::GuideForm, "Default"));
    EXPECT_FALSE(UniversalUIExtension::HasUIForm(*Launcher::UI, UIFormId::GuideForm, "Dialog"));
}

TEST_F(Forms, OneClosedWhileOpeningComesBackWhole) {
    int announced = 0;
    const Subscription subscription = Launcher::Event->Subscribe<OpenUIFormOpenAnimClosedEventArgs>([&](const auto&) { ++announced; });
    // Only 0.1 seconds pass, so the window is caught while it is still growing.
    FormBase& form = Open(UIFormId::SettingForm, {}, 0.1f);
    const Node& window = Part(form, "Window").GetNode();
    ASSERT_LT(window.LocalScale().x, 0.9f);
    form.Close();
    Seconds(0.5f);
    EXPECT_FALSE(form.IsOpen());
    // The end of the opening is announced once even though closing cut it short, so whoever waits
    // for it is not left hanging.
    EXPECT_EQ(announced, 1);

    // The same form object is used again, so anything the interrupted animation left behind, such
    // as a half-grown window, would show now.
    EXPECT_EQ(&Open(UIFormId::SettingForm), &form);
    EXPECT_EQ(window.LocalScale(), Vec3(1));
    EXPECT_EQ(form.GetNode().LocalScale(), Vec3(1));
    EXPECT_FALSE(form.IsInPlayUIAnim());
}

TEST_F(Forms, EachClaimRunsOnce) {
    std::string ran;
    const FormBase& form = Open(UIFormId::ClaimForm, std::vector<ClaimData>{{.title = "Wheel", .afterClickAction = [&] { ran += "a"; }},
                                                                            {.desc = "x2", .afterClickAction = [&] { ran += "b"; }}});
    Tap(form, "ClaimButton");
    // The second claim is up after the first tap. It brings a description but no title, so the
    // first one's title stays.
    EXPECT_EQ(Part(form, "Title").Get<Text>()->GetText(), "Wheel");
    EXPECT_EQ(Part(form, "Description").Get<Text>()->GetText(), "x2");
    Tap(form, "ClaimButton");
    ASSERT_TRUE(form.IsOpen());
    // The form is on its way out after its last claim but still counts as open. Submitting the
    // button directly in that time must not run the action again.
    Part(form, "ClaimButton").Get<Button>()->OnSubmit();
    Seconds(0.5f);
    EXPECT_EQ(ran, "ab");
    EXPECT_FALSE(form.IsOpen());
}

TEST_F(Forms, TheSettingsAreStoredEvenWhenClosedInMidEdit) {
    Launcher::UserUniversal->SetPlayerCountry(RegionEnum::Philippines);  // the opening scroll leaves it furthest right
    const FormBase& form = Open(UIFormId::SettingForm);
    EXPECT_TRUE(Part(form, "Countries").ContainsScreenPoint(Part(form, "Philippines").ScreenPosition()));
    // Music is tapped twice and ends up unmuted, while the one tap on Sound mutes three groups.
    // The name field comes last so that it has the focus when the text is typed.
    for (const auto target : {"Music/Button", "Music/Button", "Sound/Button", "Vibration/Button", "NameInput"}) Tap(form, target);
    Input::Type(" \"Жук\"");
    Frames(1);
    // The edit has not been finished, so closing the form has to store the name.
    UniversalUIExtension::CloseUIForm(*Launcher::UI, form);

    // Reads the profile back from storage, so the name checked is the saved one and not the one in
    // memory. Its quotes and Cyrillic letters have to survive the JSON.
    Launcher::UserUniversal->Init();
    EXPECT_EQ(Launcher::UserUniversal->PlayerName(), "Tarlock \"Жук\"");
    // The fallback is true, so this passes only if false was really stored.
    EXPECT_FALSE(Storage::Settings().GetBool("Setting.MusicMuted", true));
    for (const auto key : {"Setting.SoundMuted", "Setting.UISoundMuted", "Setting.CarEngineMuted", "GuideSetting.VibrateTurnOff"})
        EXPECT_TRUE(Storage::Settings().GetBool(key)) << key;
}

TEST_F(Forms, ACountryOutsideTheRosterCanBeReplaced) {
    // No cell of the list belongs to 40, so the form opens without a selected cell and the first
    // tap has none to deselect.
    Launcher::UserUniversal->SetPlayerCountry(static_cast<RegionEnum>(40));
    const FormBase& form = Open(UIFormId::SettingForm);
    Tap(form, "China");
    Tap(form, "Canada");
    EXPECT_EQ(Launcher::UserUniversal->PlayerCountry(), RegionEnum::Canada);
    for (const auto& cell : Part(form, "Content").GetNode().Children()) {
        // The first child is the selection mark. It must be active on Canada alone, so China's has
        // to be gone again.
        EXPECT_EQ(cell->Child(0)->IsActive(), cell->Name() == "Canada") << cell->Name();
    }
}

TEST_F(Forms, OnlyTheFirstChoiceOfModeIsConfirmed) {
    const FormBase& form = Open(UIFormId::SelectModeForm);
    Tap(form, "Combat/PlayButton");
    EXPECT_EQ(Part(form, "Confirm/Window/Ribbon/Title").Get<Text>()->GetText(), "BATTLE MODE");
    // Cancelling still uses up the question: the next choice starts its mode at once and the form
    // closes.
    Tap(form, "CancelButton");
    Tap(form, "Race/PlayButton");
    Seconds(0.5f);
    EXPECT_FALSE(form.IsOpen());

    Tap(Open(UIFormId::SelectModeForm), "Combat/PlayButton");
    Seconds(0.5f);
    // The first start is reported once, for Race. The ordinary start event is sent for both modes.
    ASSERT_EQ(Sent("start_first").size(), 1);
    EXPECT_EQ(Sent("start_first")[0]["game_name"], "竞速");
    ASSERT_EQ(Sent("start").size(), 2);
    EXPECT_EQ(Sent("start")[1]["game_name"], "战斗");
}

TEST_F(Forms, TheTutorialMaskBlocksAllButTheLastHighlightEvenOfLaterForms) {
    auto& guide = Open<GuideForm>(UIFormId::GuideForm);
    // The settings are opened after the guide, yet the mask has to lie above them.
    const FormBase& settings = Open(UIFormId::SettingForm);
    const auto sexAfterTapping = [&](const char* button) {
        Tap(settings, button);
        return Launcher::UserUniversal->PlayerSex();
    };
    // Girl would store 1, so 0 means that the mask caught the tap.
    EXPECT_EQ(sexAfterTapping("Girl"), 0);
    guide.PlayHightlightAnim(Part(settings, "Boy"));
    guide.PlayHightlightAnim(Part(settings, "Girl"));
    // Hiding the guide's element does not lift the mask: Girl, highlighted last, still gets
    // through, and Boy is still blocked.
    guide.HideGuideElement();
    EXPECT_EQ(sexAfterTapping("Girl"), 1);
    EXPECT_EQ(sexAfterTapping("Boy"), 1);
    guide.SetGuideMaskMode(1);
    EXPECT_EQ(sexAfterTapping("Boy"), 0);
}

TEST_F(Forms, TheTutorialFingerDragsOverAndOver) {
    auto& guide = Open<GuideForm>(UIFormId::GuideForm);
    const RectTransform& hand = Part(guide, "Hand");
    const Vec2 start{100, 200}, end{400, 600};
    guide.PlayFingerTouchDragAnim(start, end);
    // The waits of a round add up to 2.1 seconds, so the second round meets the same moments only
    // if the animation repeats at that pace.
    for (int loop = 0; loop < 2; ++loop) {
        Seconds(0.45f);
        EXPECT_LT(glm::distance(hand.ScreenPosition(), start), 1);
        // The hand is shrunk to 0.8 while it presses, before it starts to move.
        EXPECT_FLOAT_EQ(hand.GetNode().LocalScale().x, 0.8f);
        Seconds(1);
        EXPECT_LT(glm::distance(hand.ScreenPosition(), end), 1);
        Seconds(0.55f);
        EXPECT_FALSE(hand.GetNode().IsActive());
        Seconds(0.1f);
    }
}

TEST_F(Forms, TheTutorialFingerTapsAlikeWhateverScalesItIsGiven) {
    auto& guide = Open<GuideForm>(UIFormId::GuideForm);
    const Node& hand = Part(guide, "Hand").GetNode();
    const Vec2 point{500, 300};
    // The given scales are 1 and 1.2, but the hand must still shrink to 0.8 and return to 1.
    guide.PlayFingerTouchAnim(point, Vec3(1), Vec3(1.2f, 1.2f, 1));
    for (int loop = 0; loop < 2; ++loop) {
        Seconds(0.36f);
        EXPECT_LT(glm::distance(Part(guide, "Hand").ScreenPosition(), point), 1);
        EXPECT_FLOAT_EQ(hand.LocalScale().x, 0.8f);
        Seconds(0.55f);
        EXPECT_FLOAT_EQ(hand.LocalScale().x, 1);
        Seconds(0.19f);
    }
}

TEST_F(Forms, AHeldButtonRepeatsUntilThePressEndsInAnyWay) {
    Node& node = SpawnControl(R"("VyButton": {"UseAutoClick": true})");
    auto& button = *node.Get<VyButton>();
    int clicks = 0;
    button.Clicked.Listen(button, [&] { ++clicks; });
    // The three ways in which a button can stop taking input while a finger holds it.
    const std::function<void(bool)> switches[] = {[&](bool on) { button.Interactable = on; }, [&](bool on) { button.SetEnabled(on); },
                                                  [&](bool on) { node.SetActive(on); }};
    for (const auto& turn : switches) {
        clicks = 0;
        Press(button.Frame());
        Seconds(0.56f);
        EXPECT_EQ(clicks, 3);
        turn(false);
        // The finger is lifted while the button is off, so the button may never hear of it. Once
        // back on, it must neither go on clicking nor stay shrunk.
        Release();
        turn(true);
        Seconds(1);
        EXPECT_EQ(clicks, 3);
        EXPECT_EQ(node.LocalScale(), Vec3(1));
    }
}

TEST_F(Forms, ATouchAreaFollowsOneFingerAndLetsGoWhenHidden) {
    Node& node = SpawnControl(R"("SimpleButton": {})");
    auto& area = *node.Get<SimpleButton>();
    const auto& frame = *node.Get<RectTransform>();
    std::string heard;
    area.OnClickDownEvent.Listen(area, [&] { heard += "down "; });
    area.OnClickUpEvent.Listen(area, [&] { heard += "up "; });

    Press(frame, 1);
    // The first finger owns the press, so neither the touch nor the lifting of the second one is
    // heard.
    Press(frame, 2);
    Release(2);
    EXPECT_EQ(heard, "down ");
    // Hiding the area ends the press by itself. The later release of finger 1 adds nothing, and
    // finger 2 can then start a new press.
    node.SetActive(false);
    Release(1);
    node.SetActive(true);
    Press(frame, 2);
    Release(2);
    EXPECT_EQ(heard, "down up down up ");
}

TEST_F(Forms, AFlipBookLoopsAndWaitsWhileHidden) {
    Node& node = SpawnControl(R"("SpriteFrameAnimSequence": {"StepDataList": [
        {"UsedSprite": "Assets/GameUniversalAssets/UI/Kit/Icons/plus.svg", "Duration": 0.2},
        {"UsedSprite": "Assets/GameUniversalAssets/UI/Kit/Icons/minus.svg", "Duration": 0.2}]})");
    const auto shownAfter = [&](float seconds) {
        Seconds(seconds);
        return node.Get<Image>()->ShownSprite()->Name();
    };
    // Each picture lasts 0.2 seconds, so 0.3 falls into the second one.
    EXPECT_EQ(shownAfter(0.3f), "minus");
    node.SetActive(false);
    EXPECT_EQ(shownAfter(0.2f), "minus");
    node.SetActive(true);
    // 0.5 seconds were spent visible, which is 0.1 into the second cycle of 0.4. Had the hidden
    // time counted, it would be 0.7 and show minus.
    EXPECT_EQ(shownAfter(0.2f), "plus");
}

TEST_F(Forms, ADefaultButtonCanBePressed) {
    Node& button = VyDefaultControls::CreateButton(Spawn(R"({"Canvas": {}})"), nullptr);
    int clicks = 0;
    button.Get<VyButton>()->Clicked.Listen(button, [&] { ++clicks; });
    Frames(1);
    Press(*button.Get<RectTransform>());
    Release();
    EXPECT_EQ(clicks, 1);
}

// Built on ShellTest directly, because the SetUp of Forms would already have booted in English and
// with the network on.
TEST_F(ShellTest, TheNoNetworkOverlayIsInThePlayersLanguage) {
    Surroundings.Settings.Online = false;
    Boot(Language::Russian);
    const Node& overlay = Spawn(R"({"Template": "Assets/Sdk/NoNetwork.template"})");
    Seconds(0.5f);
    EXPECT_EQ(overlay.FindDeep("Title")->Get<Text>()->GetText(), "Нет сети");
}

}  // namespace
}  // namespace rt
