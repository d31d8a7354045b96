/*
 * Checks the scene layer: node lifetime and hooks, update order, templates, cloning, transforms,
 * routines and the reading and writing of fields. Scenes are mostly spawned from JSON text, and
 * small components declared here record what happens to them. Probe and Ticker append to one
 * static trace, which a test takes and empties after each step, so an expected text covers just
 * the hooks run since the last take. Frames and Seconds move the world on, and what is put off to
 * a later pass or the frame end shows up after them.
 */
#include "engine/core/runtime/Time.h"
#include "engine/scene/data/Fields.h"
#include "engine/scene/data/Registry.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

enum class Mood { Calm, Wild };

struct Look : Asset {
    Color Tint;
    void Describe(Fields& fields) override { fields("Tint", Tint); }
};

struct Probe : Component {
    // Shared by all probes and tickers, so that the order between different nodes can be read from
    // one text.
    static inline std::string Trace;

    Handle<Node> Target;
    std::vector<Handle<Probe>> Friends;
    std::shared_ptr<Look> Skin;
    Mood Temper = Mood::Calm;
    float Speed = 1;

    void Describe(Fields& fields) override {
        fields("Target", Target);
        fields("Friends", Friends);
        fields("Skin", Skin);
        fields("Temper", Temper);
        fields("Speed", Speed);
    }
    void Note(const char* hook) { Trace += GetNode().Name() + hook + ' '; }
    void OnCreate() override { Note(".create"); }
    void OnEnable() override { Note(".enable"); }
    void OnStart() override { Note(".start"); }
    void OnDisable() override { Note(".disable"); }
    void OnDestroy() override { Note(".destroy"); }
};

/// Updates, and late updates, noting each; the first one of "spawner" makes a "late" one.
struct Ticker : Component {
    void OnUpdate() override {
        Probe::Trace += GetNode().Name() + ".update ";
        // The name is tested first, so the flag is spent by the spawner alone. The new node is its
        // child and therefore dies with it.
        if (GetNode().Name() == "spawner" && std::exchange(First, false)) Node::Create("late", &GetNode()).Add<Ticker>();
    }
    void OnLateUpdate() override { Probe::Trace += GetNode().Name() + ".late "; }
    bool First = true;
};

/// Leaves every update empty.
struct Idler : Component {};

/// Tries to save its node's first child from the node's destruction.
struct Rescuer : Component {
    // Needs a node with at least one child, as front() of an empty list is undefined.
    void OnDestroy() override { GetNode().Children().front()->SetParent(nullptr); }
};

/// Cannot work without its anchor.
struct Tether : Component {
    Handle<Node> Anchor;
    void Describe(Fields& fields) override { fields.Required("Anchor", Anchor); }
};

struct SceneTest : EngineTest {
    SceneTest() {
        // Data can name these two components; the others here are added from code.
        Registry::Add<Probe, Tether>();
        // The trace is static and would otherwise carry hooks over from an earlier test.
        Probe::Trace.clear();
    }
    static std::string TakeTrace() { return std::exchange(Probe::Trace, {}); }
};

TEST_F(SceneTest, HooksFollowActivationAndDestructionWaitsForTheFrameEnd) {
    const Handle<Node> a =
        &Spawn(R"({"Name": "a", "Probe": {}, "Children": [{"Name": "b", "Probe": {}}, {"Name": "c", "Active": false, "Probe": {}}]})");
    // All creations come before the first enabling, so OnEnable can count on its neighbours being
    // created. The inactive "c" gets no hook yet.
    EXPECT_EQ(TakeTrace(), "a.create b.create a.enable b.enable ");
    Frames(2);
    a->SetActive(false);
    // "c" is now active itself but under an inactive parent, so its creation waits until "a" comes
    // back and shows in the next trace but one.
    a->Find("c")->SetActive(true);
    EXPECT_EQ(TakeTrace(), "a.start b.start a.disable b.disable ");
    a->SetActive(true);
    a->Destroy();
    EXPECT_EQ(TakeTrace(), "c.create a.enable b.enable c.enable ");
    // Destroy only marks the node: the handle stays good until the frame ends.
    EXPECT_TRUE(a);
    Frames(1);
    // "c" was enabled last and still gets its start in this frame, while "a" and "b" do not start
    // twice. Every disabling precedes the first destruction, and parents go before children.
    EXPECT_EQ(TakeTrace(), "c.start a.disable b.disable c.disable a.destroy b.destroy c.destroy ");
    EXPECT_TRUE(a.WasDestroyed());
}

TEST_F(SceneTest, NothingCanBeMovedOutOfWhatIsBeingDestroyed) {
    Node& root = Spawn(R"({"Name": "a", "Children": [{"Name": "b", "Probe": {}}]})");
    root.Add<Rescuer>();
    const Handle<Node> child = root.Find("b");
    // At the frame end the Rescuer tries to detach "b"; the move must be refused and "b" destroyed
    // with the rest.
    root.Destroy();
    Frames(1);
    EXPECT_TRUE(Logged("Can not move 'a/b' out of what is being destroyed"));
    EXPECT_TRUE(child.WasDestroyed());
}

TEST_F(SceneTest, UpdatesGoInOrderOfCreationPastIdleComponentsAndStartWithTheNextPass) {
    Node& root = Spawn("{}");
    for (const char* name : {"spawner", "idle", "paused"}) Node::Create(name, &root).Add<Idler>();
    root.Find("spawner")->Add<Ticker>();
    auto& paused = root.Find("paused")->Add<Ticker>();
    Frames(1);
    // "late" is born during the update pass, so it misses that pass but joins the late one of the
    // same frame.
    EXPECT_EQ(TakeTrace(), "spawner.update paused.update spawner.late paused.late late.late ");
    paused.SetEnabled(false);
    root.Find("idle")->Add<Ticker>();
    Frames(1);
    // The order is that of the components and not of the nodes: "idle" is an older node than
    // "late", but its Ticker was added afterwards.
    EXPECT_EQ(TakeTrace(), "spawner.update late.update idle.update spawner.late late.late idle.late ");
    paused.SetEnabled(true);
    root.Find("spawner")->Destroy();
    Frames(1);
    // Once enabled again, "paused" returns to its old place instead of going last. The destroyed
    // spawner and its child still run until this frame ends.
    EXPECT_EQ(TakeTrace(), "spawner.update paused.update late.update idle.update spawner.late paused.late late.late idle.late ");
    Frames(1);
    EXPECT_EQ(TakeTrace(), "paused.update idle.update paused.late idle.late ");
}

TEST_F(SceneTest, TemplatesNestOverrideRepeatAndShareInlineAssets) {
    Assets::Mount("Assets/Coin.template",
                  R"({"Probe": {"Target": "Face", "Speed": 2, "Skin": {"Tint": "gold"}}, "Children": [{"Name": "Face"}]})");
    Node& row = Spawn(R"({"Layer": "Wheel", "Children": [{"Template": "Assets/Coin.template", "Repeat": {"Count": 2, "Step": [0, 0, 3]},
        "Probe": {"Temper": "Wild"}, "Overrides": {"Face": {"Position": [0, 1, 0]}}}]})");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    const auto coins = row.FindAllInChildren<Probe>();
    ASSERT_EQ(coins.size(), 2u);
    // The second copy is moved one step, to z = 3, and the override lifts its Face by 1, which
    // gives (0, 1, 3).
    EXPECT_EQ(coins[1]->Target->Position(), Vec3(0, 1, 3));
    EXPECT_EQ(coins[1]->Target->Layer(), Layers::Find("Wheel"));
    // The use of the template sets Temper and leaves the template's own Speed in force.
    EXPECT_EQ(coins[1]->Speed, 2);
    EXPECT_EQ(coins[1]->Temper, Mood::Wild);
    // Compares pointers: the skin written inline in the template is one object for both coins.
    EXPECT_EQ(coins[0]->Skin, coins[1]->Skin);
    EXPECT_EQ(coins[0]->Skin->Tint, Color::Parse("#FFC629"));
}

TEST_F(SceneTest, FaultyDataFailsItsLoadAndIsNamed) {
    Assets::Mount("Assets/Bad.template", R"({"Name": "n", "Nonsense": {}, "Probe": {"Sped": 1, "Speed": "fast", "Target": "Nowhere"}})");
    EXPECT_EQ(Assets::Load<Template>("Assets/Bad.template"), nullptr);
    EXPECT_EQ(World::Current().NodeCount(), 0);
    // One load must report all of these faults, not just the first.
    for (const char* part : {"Assets/Bad.template", "'Nonsense'", "at 'n': Probe.Sped", "Probe.Speed", "'Nowhere'"})
        EXPECT_TRUE(Logged(part)) << part;
    // A template that contains itself must fail its load rather than nest without end.
    Assets::Mount("Assets/Loop.template", R"({"Children": [{"Template": "Assets/Loop.template"}]})");
    EXPECT_EQ(Assets::Load<Template>("Assets/Loop.template"), nullptr);
}

TEST_F(SceneTest, AMissingRequiredReferenceFailsTheLoad) {
    const std::pair<const char*, const char*> cases[] = {
        {"absent", "{}"}, {"unfound", R"({"Anchor": "Nowhere"})"}, {"null", R"({"Anchor": null})"}};
    for (const auto& [name, tether] : cases) {
        const std::string path = fmt::format("Assets/{}.template", name);
        Assets::Mount(path, fmt::format(R"({{"Name": "{}", "Tether": {}}})", name, tether));
        EXPECT_EQ(Assets::Load<Template>(path), nullptr) << name;
        EXPECT_TRUE(Logged(fmt::format("at '{}': Tether.Anchor: it is required", name))) << name;
    }
    // The anchor is a child that stands later in the text, so names must be looked up after the
    // whole tree is read.
    Assets::Mount("Assets/Tied.template", R"({"Tether": {"Anchor": "Post"}, "Children": [{"Name": "Post"}]})");
    EXPECT_NE(Assets::Load<Template>("Assets/Tied.template"), nullptr);
}

TEST_F(SceneTest, ACloneRefersToItsOwnPartsAndToTheSameOutsiders) {
    Node& root = Spawn(R"({"Children": [{"Name": "Outside"},
        {"Name": "Cell", "Probe": {"Target": "Outside", "Friends": ["Icon"], "Speed": 5}, "Children": [{"Name": "Icon", "Probe": {}}]}]})");
    Node& copy = root.Find("Cell")->Clone(&root);
    EXPECT_EQ(copy.Get<Probe>()->Speed, 5);
    EXPECT_EQ(copy.Get<Probe>()->Target, root.Find("Outside"));
    // "Icon" lies inside the cloned cell, so the copy points to its own icon; "Outside" does not,
    // so both cells share it.
    EXPECT_EQ(copy.Get<Probe>()->Friends.at(0), copy.Find("Icon")->Get<Probe>());
}

TEST_F(SceneTest, SpaceIsLeftHandedAndReparentingKeepsTheWorldPose) {
    // A quarter turn about x takes up to forward, which fixes the direction of positive angles.
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * Axis::Up, Axis::Forward), 1e-5f);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, -130, 50})), Vec3(20, -130, 50)), 1e-3f);
    Node& parent = Spawn(R"({"Position": [1, 2, 3], "Rotation": [0, 90, 0], "Scale": 2})");
    Node& child = Spawn(R"({"Position": [5, 2, 3]})");
    child.SetParent(&parent);
    // The child is 4 along x from the parent. The parent's 90 degree turn makes that its forward
    // axis, and its scale of 2 halves it: (0, 0, 2).
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_LT(glm::distance(child.WorldScale(), Vec3(1)), 1e-5f);
    parent.SetLocalPosition({1, 0, 3});
    EXPECT_LT(glm::distance(child.Position(), Vec3(5, 0, 3)), 1e-5f);
}

// The reference lives on in the coroutine across the wait, so the counter must outlive the
// routine.
Routine Count(int& count) {
    ++count;
    co_await Wait(0.5f);
    ++count;
}

Routine CountTwice(int& count) {
    co_await Count(count);
    co_await Count(count);
}

TEST_F(SceneTest, RoutinesDieOnDeactivationButDelayedCallsDoNot) {
    Probe& probe = Node::Create("n").Add<Probe>();
    int count = 0;
    bool called = false;
    const RoutineHandle routine = probe.StartRoutine(CountTwice(count));
    probe.CallLater(0.9f, [&] { called = true; });
    // The routine runs up to its first wait within StartRoutine.
    EXPECT_EQ(count, 1);
    Time::Scale = 0;
    Seconds(1);
    Time::Scale = 1;
    Seconds(0.5f);
    // Game speed zero added nothing to the waits. After 0.5 s the first Count adds its second one,
    // and the next Count adds its first at once: 3.
    EXPECT_EQ(count, 3);
    probe.GetNode().SetActive(false);
    Seconds(1);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(routine.IsRunning());
    // The call was due 0.4 s after the deactivation and came all the same, while the routine's
    // last step never did.
    EXPECT_TRUE(called);
}

// Has no base class and no virtual method, so it remains an aggregate and can be made with
// designated initializers.
struct Record {
    std::string Name = "none";
    float Share = 0.3f;
    std::map<int, std::vector<IVec2>> Cells;

    void Describe(Fields& fields) {
        fields("Name", Name);
        fields("Share", Share);
        fields("Cells", Cells);
    }
};

TEST(Fields, ARecordReadsBackWhatItWroteAndRefusesWrongTypes) {
    Record written{.Name = "\"Я\"", .Cells = {{4, {{1, 2}}}}};
    const std::string text = Fields::ToText(written);
    // Numeric map keys become text, as JSON demands, and the float is written as 0.3 without the
    // digits of its binary error.
    EXPECT_EQ(text, R"({"Name":"\"Я\"","Share":0.3,"Cells":{"4":[[1,2]]}})");
    Record read;
    EXPECT_EQ(Fields::FromText(text, read), "");
    EXPECT_EQ(Fields::ToText(read), text);
    // In turn: no JSON at all, a list instead of an object, a number for a text, and a map key
    // that is no number.
    for (const char* bad : {"", "[]", R"({"Name": 1})", R"({"Cells": {"x": []}})"}) EXPECT_NE(Fields::FromText(bad, read), "") << bad;
}

}  // namespace
}  // namespace rt
