/*
 * Checks the framework's services for the order in which they call back. Handlers, entities and
 * forms append words to one shared trace, and a test makes its requests, runs frames and compares
 * the words with the expected sequence. Requests are mostly queued, so a trace checked before the
 * first frame is still empty. The fixture mounts small assets in memory, subscribes to the success
 * events and clears the trace before the test body starts.
 */
#include "support/FrameworkTest.h"

#include "engine/scene/data/Fields.h"
#include "engine/scene/data/Registry.h"
#include "framework/data/ConfigComponent.h"
#include "framework/data/SettingComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/fsm/FsmComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/resource/SceneComponent.h"
#include "framework/ui/ScrollRectSimpleEx.h"
#include "framework/ui/UIComponent.h"

namespace rt {
namespace {

std::string trace;

// Empties the trace while returning it, so that the next check sees only what happened since.
std::string TakeTrace() { return std::exchange(trace, {}); }

struct Thing : EntityLogic {
    void OnInit() override { trace += fmt::format("init{} ", Id()); }
    void OnShow() override { trace += fmt::format("show{} ", Id()); }
    void OnHide(bool) override { trace += fmt::format("hide{} ", Id()); }
};

// A form opened with any data at all closes itself from inside its own OnOpen, which tests closing
// in the middle of opening.
struct Page : UIFormLogic {
    void OnInit(const std::any&) override { trace += fmt::format("init{} ", SerialId()); }
    void OnOpen(const std::any& closeAtOnce) override {
        trace += fmt::format("open{} ", SerialId());
        if (closeAtOnce.has_value()) FrameworkComponent::Require<UIComponent>().CloseUIForm(SerialId());
    }
    void OnClose(bool) override { trace += fmt::format("close{} ", SerialId()); }
    void OnPause() override { trace += fmt::format("pause{} ", SerialId()); }
    void OnResume() override { trace += fmt::format("resume{} ", SerialId()); }
};

struct Services : FrameworkTest {
    Services() {
        // Page.template names this type in its JSON, so it has to be registered. Thing is passed
        // as a template argument instead and needs no entry.
        Registry::Add<Page>();
        Assets::Mount("Assets/Thing.template", "{}");
        Assets::Mount("Assets/Page.template", R"({"Page": {}})");
        Spawn(R"({"Name": "Default", "UIGroupHelper": {}})");
        trace.clear();
    }

    void Show(int id, const char* group = "Default", int priority = 0) {
        entities.ShowEntity<Thing>(id, "Assets/Thing.template", group, priority, nullptr);
    }
    int Open(int rowId, bool pauses = false, std::any data = {}) {
        return ui.OpenUIForm(rowId, "Assets/Page.template", "Default", 90, pauses, data);
    }

    // Members are initialized in the order they are declared, so events has to stand above the
    // subscriptions that use it.
    EventComponent& events = The<EventComponent>();
    EntityComponent& entities = The<EntityComponent>();
    UIComponent& ui = The<UIComponent>();
    Subscription shown =
        events.Subscribe<ShowEntitySuccessEventArgs>([](const auto& event) { trace += fmt::format("shown{} ", event.Entity->Id()); });
    Subscription opened = events.Subscribe<OpenUIFormSuccessEventArgs>(
        [](const auto& event) { trace += fmt::format("opened{} ", event.UIForm->SerialId()); });
};

// Fire only queues. In the frame, event 1 reaches the first handler, which drops the second before
// its turn and adds the late one. The late handler misses event 1, which was already being
// dispatched, and sees event 2.
TEST_F(Services, HandlersMayChangeWhileAnEventIsDispatched) {
    Subscription second, late;
    const Subscription first = events.Subscribe<int>([&](int number) {
        trace += fmt::format("first{} ", number);
        second.Reset();
        // Without the check, event 2 would subscribe again and replace the handler under test.
        if (!late) late = events.Subscribe<int>([](int next) { trace += fmt::format("late{} ", next); });
    });
    second = events.Subscribe<int>([](int) { trace += "second "; });
    events.Fire(1);
    events.Fire(2);
    EXPECT_EQ(trace, "");
    Frames(1);
    EXPECT_EQ(trace, "first1 first2 late2 ");
}

// Completion follows priority rather than request order: entity 8 at 100, the form at 90, entity 7
// at 80. Entity 9 is hidden before it has loaded and leaves no trace. The success events come
// after all the inits and shows, in the same order. The form appears as 1, its serial id, not as
// row 104.
TEST_F(Services, LoadsCompleteByPriorityAndEntitiesAreShownBeforeAFormReportsOpen) {
    Show(7, "Default", 80);
    Open(104);
    Show(8, "Default", 100);
    Show(9);
    entities.HideEntity(9);
    EXPECT_EQ(trace, "");
    Frames(2);
    EXPECT_EQ(trace, "init8 show8 init1 open1 init7 show7 shown8 opened1 shown7 ");
}

TEST_F(Services, HidingTakesAttachedEntitiesAlongAndOnlyPoolingGroupsReuse) {
    Show(1, "CarBlock");
    Show(2);
    Frames(1);
    const Handle<EntityLogic> car = entities.GetEntity(1), sticker = entities.GetEntity(2);
    car->GetNode().SetPosition({0, 0, 5});
    entities.AttachEntity(2, 1);
    // Attaching keeps the world position: the sticker stays at z 0 under a car at z 5, which makes
    // its local z 0 - 5 = -5.
    EXPECT_EQ(sticker->GetNode().LocalPosition(), Vec3(0, 0, -5));
    TakeTrace();

    entities.HideEntity(1);
    EXPECT_EQ(TakeTrace(), "hide2 hide1 ");
    // Hiding does not destroy the car at once. Its handle turns empty only after the next frame.
    EXPECT_TRUE(car);
    Show(3, "CarBlock");
    Show(4);
    Frames(1);
    EXPECT_FALSE(car);
    EXPECT_EQ(entities.GetEntity(4), sticker.Get());
    // There is no init4, because entity 4 takes over the pooled sticker, while CarBlock builds a
    // new object for entity 3.
    EXPECT_EQ(TakeTrace(), "init3 show3 show4 shown3 shown4 ");
}

TEST_F(Services, FormsArePooledPausedAndMayCloseThemselves) {
    const int bottom = Open(104);
    const int top = Open(105, true);
    // Closed before it has loaded, this form is not even initialized, yet it uses up serial id 3,
    // so the next one opened gets 4.
    ui.CloseUIForm(Open(106));
    Frames(1);
    EXPECT_EQ(TakeTrace(), "init1 open1 init2 open2 pause1 opened1 opened2 ");
    EXPECT_FALSE(ui.GetUIForm(bottom)->GetNode().IsActive());

    // The scale is spoiled on purpose, to show below that a reused form gets it back as 1.
    ui.GetUIForm(top)->GetNode().SetLocalScale(Vec3(0));
    ui.CloseUIForm(top);
    // The second call has no effect: the trace holds a single close2.
    ui.CloseUIForm(top);
    const int reused = Open(111);
    Open(112, false, true);
    Frames(1);
    // Form 4 reuses the pooled form 2 and so has no init. The pool is then empty and form 5 is
    // built anew. It closes during its own opening and reports no success.
    EXPECT_EQ(TakeTrace(), "close2 resume1 open4 init5 open5 close5 opened4 ");
    EXPECT_EQ(ui.GetUIForm(reused)->UIFormDRId(), 111);
    EXPECT_EQ(ui.GetUIForm(reused)->GetNode().LocalScale(), Vec3(1));
}

TEST_F(Services, ASceneIsGoneWhenItReportsUnloadedAndAMissingOneFails) {
    Assets::Mount("Assets/Level.scene", R"([{"Name": "Ground"}])");
    // Each note records the event and whether Ground exists at that moment. The failed load gives
    // true because the first level is still standing.
    const auto note = [](const char* what) {
        return [what](const auto&) { trace += fmt::format("{}:{} ", what, World::Current().FindByName("Ground") != nullptr); };
    };
    const Subscription subscriptions[] = {events.Subscribe<LoadSceneSuccessEventArgs>(note("loaded")),
                                          events.Subscribe<LoadSceneFailureEventArgs>(note("failed")),
                                          events.Subscribe<UnloadSceneSuccessEventArgs>(note("unloaded"))};
    The<SceneComponent>().LoadScene("Assets/Level.scene");
    The<SceneComponent>().LoadScene("Assets/Missing.scene");
    Frames(1);
    The<SceneComponent>().UnloadScene("Assets/Level.scene");
    Frames(3);
    EXPECT_EQ(trace, "loaded:true failed:true unloaded:false ");
}

TEST_F(Services, AConfigThatFailsHalfwayAddsNothing) {
    // The first row is complete and the second has no value. Speed must stay unset even though its
    // row was read before the failure.
    Assets::Mount("Assets/Half.txt", "\tSpeed\t\t3\n\tGrip\n");
    Assets::Mount("Assets/Whole.txt", "\tSpeed\t\t4\n");
    const Subscription subscriptions[] = {events.Subscribe<LoadConfigSuccessEventArgs>([](const auto&) { trace += "read "; }),
                                          events.Subscribe<LoadConfigFailureEventArgs>([](const auto&) { trace += "failed "; })};
    ConfigComponent& config = The<ConfigComponent>();
    config.ReadData("Assets/Half.txt", nullptr);
    Frames(2);
    EXPECT_EQ(config.GetString("Speed"), std::nullopt);
    config.ReadData("Assets/Whole.txt", nullptr);
    Frames(2);
    EXPECT_EQ(config.GetString("Speed"), "4");
    EXPECT_EQ(TakeTrace(), "failed read ");
}

struct Boss {};
struct Quitter : FsmState<Boss> {
    void OnUpdate(float, float) override {
        // The machine is destroyed from within its own update. OnLeave runs with isShutdown set
        // before DestroyFsm returns, and Machine() must still answer afterwards.
        FrameworkComponent::Require<FsmComponent>().DestroyFsm<Boss>();
        trace += Machine().IsDestroyed() ? "destroyed " : "alive ";
    }
    void OnLeave(bool isShutdown) override { trace += isShutdown ? "shutdown " : "leave "; }
};
struct Passer : FsmState<Boss> {
    // Changing state here means Passer is left before Start has returned.
    void OnEnter() override { ChangeState<Quitter>(); }
    void OnLeave(bool) override { trace += "passed "; }
};

TEST_F(Services, AMachineMayChangeStateInAnEnterAndBeDestroyedByItsOwnState) {
    Boss boss;
    The<FsmComponent>().CreateFsm<Passer, Quitter>(boss)->Start<Passer>();
    Frames(3);
    // Three frames give one update, as the destroyed machine is not run again.
    EXPECT_EQ(trace, "passed shutdown destroyed ");
    EXPECT_FALSE(The<FsmComponent>().DestroyFsm<Boss>());
}

struct Purse {
    int Gold = 0;
    void Describe(Fields& fields) { fields("Gold", Gold); }
};

TEST_F(Services, AnUnreadableRecordIsKeptAside) {
    auto& settings = The<SettingComponent>();
    Purse purse{7};
    settings.SaveRecord("Purse", purse);
    EXPECT_EQ(settings.LoadRecord<Purse>("Purse")->Gold, 7);
    // The three texts fail in different ways: a missing closing brace, a string where a number
    // belongs, and a number too large for an int. Each is kept under a name of its own, so a later
    // failure does not overwrite an earlier one.
    for (const auto& [text, aside] : {std::pair<std::string, std::string>{R"({"Gold": 9)", "Purse.Unreadable"},
                                      {R"({"Gold": "9"})", "Purse.Unreadable.2"},
                                      {R"({"Gold": 99999999999})", "Purse.Unreadable.3"}}) {
        settings.SetString("Purse", text);
        EXPECT_FALSE(settings.LoadRecord<Purse>("Purse")) << text;
        EXPECT_EQ(settings.GetString(aside), text);
    }
}

TEST_F(Services, AFaultyTranslationIsShownAsItStands) {
    auto& texts = The<LocalizationComponent>();
    texts.AddRawString("Good", "{1} of {0}");
    texts.AddRawString("Bad", "Level {3");
    EXPECT_EQ(texts.GetString("Good", 5, "two"), "two of 5");
    // An unclosed brace cannot be formatted, so the raw text comes back instead of an error.
    EXPECT_EQ(texts.GetString("Bad", 5), "Level {3");
}

TEST_F(Services, AListReusesItsCellsInARing) {
    Node& view = Spawn(R"({"Rect": {}, "ScrollRectSimpleEx": {"Content": "Content"},
        "Children": [{"Name": "Content", "Rect": {}, "Children": [{"Rect": {}}]}]})");
    view.Get<RectTransform>()->SetSize({500, 1000});
    auto& list = *view.Get<ScrollRectSimpleEx>();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    const auto cells =
        list.InitScrollRect<RectTransform>(20, 500, 360, [](int row, int cell) { trace += fmt::format("{}_{} ", row, cell); });
    // A view of 1000 shows parts of up to four rows of 360, so four cells serve all 20 rows. A row
    // goes to the cell of its number modulo 4.
    ASSERT_EQ(cells.size(), 4u);
    list.Refresh(true);
    EXPECT_EQ(TakeTrace(), "0_0 1_1 2_2 3_3 ");
    // Position 1 is the top and the content can move by 7200 - 1000 = 6200. Moving 400 down takes
    // row 0 (0 to 360) out of view, and its cell 0 is filled again as row 4.
    list.SetVerticalNormalizedPosition(1 - 400.f / (20 * 360 - 1000));
    EXPECT_EQ(TakeTrace(), "4_0 ");
    list.SlowScrollToPos(0, 0.5f);
    Seconds(0.6f);
    // At the bottom the offset is 6200, so rows 17 to 19 are in view. Row 19 sits in cell 19 % 4 =
    // 3. Cell 0 would be due for row 20, which does not exist, so it is switched off.
    EXPECT_EQ(cells[3]->GetNode().Name(), "19_3");
    EXPECT_FALSE(cells[0]->GetNode().IsActive());
}

}  // namespace
}  // namespace rt
