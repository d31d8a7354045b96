/*
 * Plays presses, drags, keys and typing into a UI built from JSON and checks who hears of them and
 * in which order. A pointer goes to the topmost graphic that accepts the point, and its events
 * rise from there to a node with a handler. The logging components below write down what arrives,
 * and Heard reads and empties a log, so each check covers what happened since the last one.
 * Positions given to Press, Move and Tap are pixels, while sizes in the JSON are canvas units, two
 * to a pixel.
 */
#include "UiTest.h"
#include "engine/scene/data/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextInput.h"

namespace rt {
namespace {

// Adds a word for each event, so that one string shows both which events came and in what order.
struct PressLog : Component, PointerHandler {
    std::string Heard;

    void OnPointerDown(const PointerEvent&) override { Heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { Heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { Heard += "click "; }
};

// Being a PressLog as well, it writes into the same string, and Heard finds it by its base type.
struct DragLog : PressLog, DragHandler {
    void OnBeginDrag(const PointerEvent&) override { Heard += "begin "; }
    void OnDrag(const PointerEvent&) override { Heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { Heard += "end "; }
};

struct MaskWithHole : Image {
    // Refuses points up to x = 100, which then fall through to whatever lies beneath.
    bool AcceptsHit(Vec2 point) const override { return point.x > 100; }
};

class PointerTest : public UiTest {
protected:
    // The types have to be registered before a test calls Show or Spawn, as the JSON names them.
    PointerTest() { Registry::Add<PressLog, DragLog, MaskWithHole>(); }

    // Takes the text and leaves the log empty in one step.
    std::string Heard(std::string_view name) { return std::exchange(The<PressLog>(name).Heard, {}); }
};

TEST_F(PointerTest, APressBubblesUpAndStaysWithItsNode) {
    Show(R"({"Name": "Under", "Rect": {"Size": 400}, "DragLog": {}, "Children": [{"Image": {}}]},
            {"Name": "Pad", "Rect": {"Size": 200}, "DragLog": {}, "Children": [{"Image": {}}]})");
    Press(Middle);
    // Four pixels are too few to begin a drag, so this remains a click.
    Move(Middle + Vec2(4, 0));
    Release();
    EXPECT_EQ(Heard("Pad"), "down up click ");

    Press(Middle);
    // Let go far outside the pad: the drag ends, but no click follows.
    Move({0, 0});
    Release();
    EXPECT_EQ(Heard("Pad"), "down begin drag up end ");

    Press(Middle);
    // The pad reaches 50 pixels from its middle, so this drag ends on it and the click comes as
    // well, between "up" and "end".
    Move(Middle + Vec2(30, 0));
    Release();
    EXPECT_EQ(Heard("Pad"), "down begin drag up click end ");

    // A press whose node goes away ends with it, and is not handed to what lay beneath.
    const Handle<Node> pad = &Find("Pad");
    Press(Middle);
    // The pointer then moves back to where Under lies uncovered, which must still hear nothing of
    // this press.
    Find("Pad").Destroy();
    Move({0, 0});
    Move(Middle);
    Release();
    EXPECT_TRUE(pad.WasDestroyed());
    EXPECT_EQ(Heard("Under"), "");
    EXPECT_EQ(Errors(), std::vector<std::string>());
}

TEST_F(PointerTest, TheTopmostGraphicThatAcceptsThePointIsHit) {
    Show(R"({"Name": "Mask", "Canvas": {"OverrideSorting": true, "SortingOrder": 1}, "MaskWithHole": {}},
            {"Name": "Floor", "Image": {}},
            {"Rect": {"Anchor": "BottomLeft", "Size": 100}, "Clip": {}, "Children": [{"Name": "Clipped", "Rect": {"Size": 900}, "Image": {}}]},
            {"Text": {"Text": "a"}}, {"Image": {"HitTarget": false}}, {"Image": {}, "Scale": 0},
            {"CanvasGroup": {"HitTarget": false}, "Children": [{"Image": {}}]})");
    // Order in the JSON decides within a canvas, but the mask's higher sorting order puts it above
    // all of that. The nodes after the clipped one are each unfit to be hit: a text, two kinds of
    // switched-off target and an image scaled to nothing.
    EXPECT_EQ(Ui::HitTest(Middle), &The<Image>("Mask"));
    EXPECT_EQ(Ui::HitTest({10, 10}), &The<Image>("Clipped"));
    // The clipping square ends at 50 pixels, and that edge no longer belongs to it, so the large
    // image inside it is not hit here.
    EXPECT_EQ(Ui::HitTest({50, 50}), &The<Image>("Floor"));
}

TEST_F(PointerTest, APointerThatMissesTheUiReachesATriggersHandler) {
    Spawn(R"({"Camera": {}, "SceneRaycaster": {}})");
    const Node& block = Spawn(R"({"Position": [0, 0, 10], "PressLog": {}, "Children": [{"BoxCollider": {"Size": 4, "IsTrigger": true}}]})");
    Show(R"({"Rect": {"Size": 100}, "Image": {}})");
    // The image covers 25 pixels around the middle and takes this tap, although the block lies
    // right behind it. The next tap misses both.
    Tap(Middle);
    Tap({0, 0});
    EXPECT_EQ(block.Get<PressLog>()->Heard, "");
    // Past the image but still on the collider. That is a trigger on a child, and the event rises
    // to the log on its parent.
    Tap(Middle + Vec2(60, 0));
    EXPECT_EQ(block.Get<PressLog>()->Heard, "down up click ");
}

TEST_F(PointerTest, AKeyIsAnotherFingerAndAMaskStopsIt) {
    Show(R"({"Name": "Go", "Rect": {"Size": 200}, "Image": {}, "PressLog": {}, "Hotkey": {"Keys": ["Space"]}},
            {"Name": "Item", "Rect": {"Anchor": "BottomLeft", "Size": 200}, "Image": {}, "PressLog": {}},
            {"Name": "Mask", "Active": false, "Image": {}, "PressLog": {}})");
    Input::PressKey("SPACE");
    // Key names are compared without regard to case, so this is the same key, already held, and
    // must not give a second "down".
    Input::PressKey("space");
    Tap({10, 10});
    EXPECT_EQ(Heard("Go"), "down ");
    EXPECT_EQ(Heard("Item"), "down up click ");
    Input::ReleaseAll();
    // The release reaches the handlers when a frame runs.
    Frames(1);
    EXPECT_EQ(Heard("Go"), "up click ");

    Find("Mask").SetActive(true);
    Key("Space");
    // A key acts as a press on its button, so the mask over Go stops it, and the mask does not
    // receive the press either.
    EXPECT_EQ(Heard("Go") + Heard("Mask"), "");
}

TEST_F(PointerTest, AKeyHeldEarlyPressesAPedalWhenItAppearsButNoOtherButton) {
    Show(
        R"({"Name": "Go", "Active": false, "Rect": {"Size": 200}, "Image": {}, "PressLog": {}, "Hotkey": {"Keys": ["Space"], "IsPedal": true}},
            {"Name": "Ok", "Active": false, "Rect": {"Anchor": "BottomLeft", "Size": 200}, "Image": {}, "PressLog": {}, "Hotkey": {"Keys": ["X"]}})");
    Input::PressKey("Space");
    Input::PressKey("X");
    Frames(1);
    Find("Go").SetActive(true);
    Find("Ok").SetActive(true);
    // Both keys were down before their buttons appeared. Only the one marked as a pedal takes up a
    // press that is already under way.
    Frames(3);
    EXPECT_EQ(Heard("Go"), "down ");
    EXPECT_EQ(Heard("Ok"), "");
}

TEST_F(PointerTest, PollingSeesBothEndsOfATapShorterThanAFrame) {
    Input::PressPointer(1, {5, 6});
    Input::PressPointer(2, {70, 80});
    Input::ReleasePointer(1);
    Frames(1);
    // Pointer 1 came and went before this frame, yet the press is shown for one frame and the
    // release only in the next.
    EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(5, 6));
    Frames(1);
    // Pointer 2 is still down, so polling follows the first pointer alone.
    EXPECT_TRUE(Input::WasPointerReleased() && !Input::IsPointerHeld());
}

TEST_F(PointerTest, AButtonClicksOnlyWhileItAndItsGroupsAreInteractable) {
    Show(R"({"Name": "Group", "CanvasGroup": {}, "Children": [{"Name": "Ok", "Image": {}, "Button": {}}]})");
    int clicks = 0;
    const Subscription counting = The<Button>("Ok").Clicked.Subscribe([&] { ++clicks; });
    Tap(Middle);
    The<CanvasGroup>("Group").Interactable = false;
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, DraggingAListCancelsThePressThenCoastsAndRestsAtItsEnd) {
    Show(R"({"Name": "List", "Template": "Assets/GameUniversalAssets/UI/Kit/ScrollList.template", "Rect": {"Size": 600},
             "Overrides": {"Content": {"Children": [{"Name": "Row", "Rect": {"Size": 968}, "Image": {}, "PressLog": {}}]}}})");
    auto& list = The<ScrollView>("List");
    EXPECT_EQ(list.NormalizedPosition().y, 1);
    Press(Middle);
    for (int step = 1; step <= 4; ++step) Move(Middle + Vec2(5, 20) * float(step));
    // The first step of 20 pixels only begins the drag; the other three move the content by 40
    // units each. The sideways part is dropped.
    EXPECT_EQ(list.Content->AnchoredPosition(), Vec2(0, 120));
    Release();
    // Once the list takes over the drag, the row is let go without a click.
    EXPECT_EQ(Heard("Row"), "down up ");
    Seconds(2);
    // The list coasts on after the release and stops at 400, the farthest it can scroll.
    EXPECT_EQ(list.Content->AnchoredPosition(), Vec2(0, 400));

    list.SetVerticalNormalizedPosition(0.75f);
    // 1 is the top and 0 the bottom, so 0.75 lies a quarter of 400 down.
    EXPECT_EQ(list.Content->AnchoredPosition().y, 100);
    Input::TurnWheel({0, 5});
    Frames(1);
    EXPECT_EQ(list.NormalizedPosition().y, 1);
}

TEST_F(PointerTest, ASliderReportsOnlyThePlayersChanges) {
    Show(R"({"Template": "Assets/GameUniversalAssets/UI/Kit/Slider.template"})");
    std::vector<float> reported;
    const Subscription listening = The<Slider>("Slider").ValueChanged.Subscribe([&](float value) { reported.push_back(value); });
    The<Slider>("Slider").SetValue(0.2f);
    Press(Middle);
    Move({9000, 0});
    Move({9999, 0});
    // The value set from code is missing, and so is the last move, as the slider already stood at
    // its end.
    EXPECT_EQ(reported, (std::vector{0.5f, 1.f}));
    EXPECT_EQ(OnScreen("Knob").Center().x, 405);
}

TEST_F(PointerTest, TypingEditsWholeCharactersAndSilencesHotkeys) {
    Show(R"({"Name": "Name", "Template": "Assets/GameUniversalAssets/UI/Kit/InputField.template", "TextInput": {"CharacterLimit": 4}},
            {"Name": "Close", "Rect": {"Anchor": "Top", "Size": 200}, "Image": {}, "PressLog": {}, "Hotkey": {"Keys": ["Escape"]}})");
    std::vector<std::string> results;
    const Subscription listening = The<TextInput>("Name").EditEnded.Subscribe([&](const std::string& text) { results.push_back(text); });
    Tap(Middle);
    // The limit counts characters, not bytes, and leaves "Việt". Left then puts the cursor before
    // the t, and Backspace removes the whole accented letter.
    Input::Type("Việt Nam");
    Key("Left");
    Key("Backspace");
    Input::Type("车");
    // A tap elsewhere ends the editing and gives the first result.
    Tap({0, 0});

    Tap(Middle);
    Key("Backspace");
    // Escape restores the text from before this edit, so the second result equals the first. The
    // hotkey on the same key stays silent because the field is being edited.
    Key("Escape");
    EXPECT_EQ(results, (std::vector<std::string>{"Vi车t", "Vi车t"}));
    EXPECT_EQ(Heard("Close"), "");
}

}  // namespace
}  // namespace rt
