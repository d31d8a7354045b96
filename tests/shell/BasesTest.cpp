/*
 * Exercises the shell's base services in simulated time: data tables in text and binary form,
 * configuration assets, sound cross-fades, the keyed state machine, scene singletons, the event
 * center and small helpers. The table tests mount a file at an invented path, load it through
 * LoadTable and then read rows from the table component. Subscriptions and sound changes show
 * their effect only after frames have passed, so the waits between the calls are part of what is
 * tested. The tests at the end use no fixture.
 */
#include "engine/core/runtime/Time.h"
#include "framework/data/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "shell/assets/SoComponent.h"
#include "shell/assets/UniversalAssetUtility.h"
#include "shell/events/EventCenter.h"
#include "shell/fsm/VyFSM.h"
#include "shell/sound/UniversalSoundExtension.h"
#include "shell/tables/DataTableExtension.h"
#include "shell/tables/UniversalRows.h"
#include "shell/util/LockedSceneSingleton.h"
#include "shell/util/MathUtil.h"
#include "shell/util/SceneSingleton.h"
#include "shell/util/WebUtility.h"
#include "support/FrameworkTest.h"

namespace rt {
namespace {

// The row types have to be registered before a table can be loaded by name, so the constructor
// does it for every test.
struct ShellBases : FrameworkTest {
    ShellBases() { DataTableNameDefine::RegisterRows(); }

    /// "ok", the failure's message, or nothing when no event came.
    std::string LoadTable(const std::string& name, const std::string& path) {
        std::string outcome;
        const auto success = The<EventComponent>().Subscribe<LoadDataTableSuccessEventArgs>([&](const auto&) { outcome = "ok"; });
        const auto failure =
            The<EventComponent>().Subscribe<LoadDataTableFailureEventArgs>([&](const auto& event) { outcome = event.ErrorMessage; });
        DataTableExtension::LoadDataTable(tables, GameAssemblyTypeEnum::Universal, name, path, this);
        // The outcome arrives as an event, so two frames pass before it is read. A request that is
        // refused outright raises neither event and leaves the string empty.
        Frames(2);
        return outcome;
    }

    DataTableComponent& tables = The<DataTableComponent>();
};

TEST_F(ShellBases, ATableReadsItsRowsAndTheyOutliveIt) {
    // A line starting with # is skipped, other text in the first column is a mere note, and the id
    // stands in the second. Quotes around a value are dropped, and the surplus last column does no
    // harm.
    Assets::Mount("Assets/T.txt", "#\tId\r\nnote\t7\t\"Click\"\t100\t0.8\tspare\r\n# a comment\n");
    EXPECT_EQ(LoadTable("UISound", "Assets/T.txt"), "ok");
    // What follows the underscore names a further table with the same row type. Two underscores,
    // or a row type nobody registered, are refused without an event.
    EXPECT_EQ(LoadTable("UISound_Extra", "Assets/T.txt"), "ok");
    EXPECT_EQ(LoadTable("UISound_a_b", "Assets/T.txt"), "");
    EXPECT_EQ(LoadTable("Unknown", "Assets/T.txt"), "");
    EXPECT_TRUE(Logged("'GameScript.Universal.DRUnknown'"));

    // The row is fetched before its table is unloaded and read afterwards, so the handle itself
    // must keep the row alive.
    const auto row = tables.GetDataRow<DRUISound>(7);
    DataTableExtension::UnloadDataTable(tables, GameAssemblyTypeEnum::Universal, "UISound");
    EXPECT_FALSE(tables.GetDataTable<DRUISound>());
    EXPECT_TRUE(tables.GetDataTable<DRUISound>("Extra"));
    EXPECT_EQ(row->AssetName, "Click");
    EXPECT_EQ(row->Volume, 0.8f);
}

TEST_F(ShellBases, AFaultyRowFailsTheWholeTable) {
    // In turn: the value is missing, is no number, has a trailing letter, exceeds 32 bits, and the
    // id 1 is used again.
    for (const char* secondRow : {"\t2", "\t2\tfive", "\t2\t5x", "\t2\t99999999999", "\t1\t5"}) {
        // The first row is sound in every case, so finding it afterwards would mean that a failed
        // load had left half a table behind.
        Assets::Mount("Assets/T.txt", std::string("\t1\t5\n") + secondRow);
        EXPECT_TRUE(LoadTable("Constant", "Assets/T.txt").starts_with("row 2: ")) << secondRow;
        EXPECT_FALSE(tables.GetDataRow<DRConstant>(1));
    }
}

/// Rows of the binary form: an id and a length, each 32 bits little-endian, then that many bytes.
std::string BinaryRows(std::initializer_list<std::pair<int, std::string>> rows) {
    std::string bytes;
    const auto put = [&](std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((value >> shift) & 0xFF);
    };
    for (const auto& [id, columns] : rows) {
        // The cast keeps the bit pattern of a negative id: -2 is written as FE FF FF FF.
        put(static_cast<std::uint32_t>(id));
        put(static_cast<std::uint32_t>(columns.size()));
        bytes += columns;
    }
    return bytes;
}

TEST_F(ShellBases, ABinaryTableGivesItsRowsTheirIdsAndDefaults) {
    // The literal is split because a hex escape swallows every hex digit after it, and the C of
    // Click is one.
    Assets::Mount("Assets/T.bytes", BinaryRows({{7,
                                                 "\x05"
                                                 "Click"},
                                                {-2, ""}}));
    ASSERT_EQ(LoadTable("UISound", "Assets/T.bytes"), "ok");
    const auto row = tables.GetDataRow<DRUISound>(7);
    ASSERT_TRUE(row && tables.GetDataRow<DRUISound>(-2));
    // The columns are not decoded: the row holds bytes for a name, yet its fields keep their
    // defaults.
    EXPECT_EQ(row->AssetName, "");
    EXPECT_EQ(row->Volume, 1);

    const std::string whole = BinaryRows({{1, "ab"}, {2, "cd"}});
    // The whole is 20 bytes, 10 for each row. Dropping one byte shortens the second row's columns,
    // and keeping 13 leaves only 3 of its 8 header bytes. The last case claims a length of
    // FFFFFFFF with nothing behind it, which must not wrap around or read past the end. Its
    // explicit size of 8 is needed because the literal contains zero bytes.
    const std::pair<std::string, std::string> faults[] = {
        {whole.substr(0, whole.size() - 1), "row 2: it is cut off"},
        {whole.substr(0, 13), "row 2: it is cut off"},
        {BinaryRows({{1, ""}, {1, ""}}), "row 2: its id is used twice"},
        {BinaryRows({{1, ""}}) + std::string("\x02\0\0\0\xFF\xFF\xFF\xFF", 8), "row 2: it is cut off"},
    };
    for (const auto& [bytes, error] : faults) {
        Assets::Mount("Assets/T.bytes", bytes);
        EXPECT_EQ(LoadTable("UISound", "Assets/T.bytes"), error);
        // Row 1 was readable before the fault was met, but must not stay.
        EXPECT_FALSE(tables.GetDataRow<DRUISound>(1));
    }
}

TEST_F(ShellBases, AConfigurationAssetIsAnnouncedLaterAlsoFromTheCacheAndAFailureIsLogged) {
    struct Tuning : Asset {};
    Assets::Mount("Assets/Tuning.asset", "{}");
    auto& assets = Node::Create("So").Add<SoComponent>();
    int announced = 0;
    const auto subscription = The<EventComponent>().Subscribe<LoadSoSuccessEventArgs>([&](const auto&) { ++announced; });
    for (int request = 0; request < 2; ++request) {
        assets.LoadSo<Tuning>("Assets/Tuning.asset", this);
        assets.LoadSo<Tuning>("Assets/Missing.asset", this);
        // Right after the calls only the earlier round has been announced: 0 in the first, 1 in
        // the second, where the asset is already loaded. A listener may therefore rely on the
        // event coming after LoadSo returns.
        EXPECT_EQ(announced, request);
        Frames(2);
    }
    EXPECT_EQ(announced, 2);
    EXPECT_TRUE(Logged("Can not load So 'Assets/Missing.asset'"));
    EXPECT_TRUE(assets.GetSo<Tuning>("Assets/Tuning.asset"));
    assets.UnloadSo("Assets/Tuning.asset");
    EXPECT_FALSE(assets.GetSo<Tuning>("Assets/Tuning.asset"));
}

TEST_F(ShellBases, MusicCrossFadesAndTheEngineGroupFollowsTheSavedEffectsSwitch) {
    using Sounds = UniversalSoundExtension;
    auto& sound = The<SoundComponent>();
    // The switch is written to the settings first, because RestoreSoundSettings is what carries it
    // over to the sound groups.
    The<SettingComponent>().SetBool("Setting.SoundMuted", true);
    Sounds::RestoreSoundSettings(sound);
    EXPECT_TRUE(Sounds::IsMuted(sound, "CarEngine"));
    EXPECT_FALSE(Sounds::IsMuted(sound, "UISound"));

    ASSERT_EQ(LoadTable("Music", UniversalAssetUtility::GetDataTableAsset("Music")), "ok");
    // The next call replaces this music before a frame has passed, and its voice must not linger.
    const int neverHeard = *Sounds::PlayMusic(sound, 1);
    const int first = *Sounds::PlayMusic(sound, 1);
    Seconds(2);
    EXPECT_FALSE(sound.GetVoice(neverHeard));
    const int second = *Sounds::PlayMusic(sound, 2);
    Seconds(0.5f);
    // During the cross-fade the old music falls while the new one rises, and after half a second
    // they are equally loud.
    EXPECT_NEAR(sound.GetVoice(first)->Gain(), 0.15f, 0.02f);
    EXPECT_NEAR(sound.GetVoice(second)->Gain(), 0.15f, 0.02f);
    // An id without a row yields no serial id, but it still ends the current music: 1.1 seconds
    // later neither voice is left.
    EXPECT_FALSE(Sounds::PlayMusic(sound, 99));
    Seconds(1.1f);
    EXPECT_FALSE(sound.GetVoice(first) || sound.GetVoice(second));
}

TEST_F(ShellBases, TheEngineLoopCrossFadesAndOnlyTheLastIsRemembered) {
    using Sounds = UniversalSoundExtension;
    auto& sound = The<SoundComponent>();
    Sounds::CloseCarEngine(sound, 0);  // with nothing playing, nothing happens
    Sounds::PlayCarEngine(sound, false, 0.5f);
    constexpr int Idle = 1, Moving = 2;  // the component's serial ids count from 1
    Seconds(1);
    ASSERT_NEAR(sound.GetVoice(Idle)->Gain(), 1, 0.02f);
    Sounds::PlayCarEngine(sound, true, 0.5f);
    Seconds(0.25f);
    // 0.25 of the 0.5 seconds have passed, so the idle loop has fallen from 1 to 0.5 and the
    // moving loop has risen from 0 to 0.5.
    EXPECT_NEAR(sound.GetVoice(Idle)->Gain(), 0.5f, 0.05f);
    EXPECT_NEAR(sound.GetVoice(Moving)->Gain(), 0.5f, 0.05f);
    Seconds(0.5f);
    EXPECT_FALSE(sound.GetVoice(Idle));
    // Closing takes no id, so it acts on the loop started last. A fade of 0 removes the voice by
    // the next frame.
    Sounds::CloseCarEngine(sound, 0);
    Frames(1);
    EXPECT_FALSE(sound.GetVoice(Moving));
}

enum class Gear { Park, Drive, Fly };

// Writes each call it gets into the owner's string, so the order of calls can be compared as text.
struct GearState : VyFSMState<std::string, Gear> {
    void OnInit() override {
        // The handler shuts the machine down while that machine is still delivering the event, so
        // delivery must survive losing its states.
        _brake = SubscribeEvent(1, [this](const std::any&) { Machine().Shutdown(); });
    }
    void OnEnter() override { Owner() += "enter "; }
    void OnUpdate(float) override { Owner() += "update "; }
    void OnExit(bool isShutdown) override { Owner() += isShutdown ? "shutdown " : "exit "; }

    Subscription _brake;
};

/// Counts every call that a machine makes of it.
struct CountedState : VyFSMState<std::string, Gear> {
    using VyFSMState::VyFSMState;
    void OnEnter() override { ++calls; }
    void OnUpdate(float) override { ++calls; }
    void OnExit(bool) override { ++calls; }
    void OnDestroy() override { ++calls; }
    int calls = 0;
};

TEST_F(ShellBases, TheKeyedMachineReentersRefusesUnknownKeysAndMayBeShutDownByAHandler) {
    Time::SimulateWallClock({});
    std::string trace;
    VyFSM<std::string, Gear> gearbox(trace);
    CountedState global(true);  // a global state is only kept, never run
    gearbox.SetCurrentGlobalState(&global);
    gearbox.AddState<GearState>(Gear::Park);
    gearbox.AddState<GearState>(Gear::Drive);
    gearbox.AddState<GearState>(Gear::Drive);
    // No state is current yet, so this must reach no handler; otherwise the machine would be shut
    // down before its launch.
    gearbox.FireEvent(1);
    gearbox.LaunchWithState(Gear::Park);
    // Changing to the current state is a real change: it exits and enters again.
    gearbox.ChangeState(Gear::Park);
    gearbox.ChangeState(Gear::Fly);
    EXPECT_TRUE(Logged(">Drive</color> is already exist!!") && Logged(">Fly</color> Not Exist!!"));
    Seconds(5.7f);
    gearbox.ChangeState(Gear::Drive);
    Seconds(2.5f);
    // Durations are whole seconds, 5.7 giving 5 and 2.5 giving 2. The state that was left stops
    // counting, or it would show 8 by now.
    EXPECT_EQ(gearbox.LastState()->GetStateDuration(), 5);
    EXPECT_EQ(gearbox.CurrentState()->GetStateDuration(), 2);
    gearbox.FireEvent(1);
    gearbox.Update(1);
    // Launch, re-entry, the change to Drive and the shutdown make up this trace. Passing time does
    // not update the machine by itself, and the Update after the shutdown does nothing.
    EXPECT_EQ(trace, "enter exit enter exit enter shutdown ");
    EXPECT_FALSE(gearbox.IsContainState(Gear::Park));
    EXPECT_EQ(global.calls, 0);
}

// The two bases differ when a second component appears: Manager's hands the role to the newcomer,
// Service's keeps the first and logs an error.
struct Manager : SceneSingleton<Manager> {};
struct Service : LockedSceneSingleton<Service> {};

TEST_F(ShellBases, SceneSingletonsAreReplacedAndDuplicatesReported) {
    // TryInstance only looks, whereas Instance creates a node named after the type when there is
    // none.
    EXPECT_FALSE(Manager::TryInstance());
    EXPECT_EQ(Manager::Instance().GetNode().Name(), "Manager");
    Manager& brought = Node::Create("Brought").Add<Manager>();
    EXPECT_EQ(&Manager::Instance(), &brought);
    brought.GetNode().Destroy();
    Frames(1);
    EXPECT_FALSE(Manager::TryInstance());

    Service& first = Node::Create("One").Add<Service>();
    Node::Create("Two").Add<Service>();
    EXPECT_EQ(&Service::Instance(), &first);
    EXPECT_TRUE(Logged("不能重复创建单例"));
}

TEST(EventCenter, KeysOfDifferentEnumerationsStayApartAndArgumentsMustMatch) {
    // Zero and Gear::Park have the same number, so only the enumeration's type can keep the two
    // keys apart.
    enum class Other { Zero };
    int sum = 0;
    Subscription listener = EventCenter::AddListener<int>(Gear::Park, [&](int amount) { sum += amount; });
    EventCenter::Broadcast(Gear::Park, 3);
    EventCenter::Broadcast(Other::Zero, 4);
    EXPECT_EQ(sum, 3);
    // The first listener fixed the key's arguments to one int. Broadcasting, adding or removing
    // with another signature throws.
    EXPECT_THROW(EventCenter::Broadcast(Gear::Park), std::logic_error);
    EXPECT_THROW((void)EventCenter::AddListener(Gear::Park, [] {}), std::logic_error);
    EXPECT_THROW(EventCenter::RemoveListener(Gear::Park, listener), std::logic_error);
    EventCenter::RemoveListener<int>(Gear::Park, listener);
    // With its last listener gone the key has no signature any more and accepts a new one.
    EXPECT_NO_THROW((void)EventCenter::AddListener(Gear::Park, [] {}));
}

TEST(MathUtil, FormatsAmountsAndWaves) {
    // The unit is chosen before rounding to one decimal, so 999999 becomes 1000K and not 1M. A
    // trailing zero is dropped, and negative amounts are not shortened.
    const std::pair<double, const char*> amounts[] = {{999, "999"},       {1000, "1K"},      {1250, "1.3K"},
                                                      {999'999, "1000K"}, {1'999'999, "2M"}, {-5000, "-5000"}};
    for (const auto& [amount, text] : amounts) EXPECT_EQ(MathUtil::FormatCurrency(amount), text);
    std::string unit;
    // Unlike FormatCurrency, this goes by the magnitude, so a negative amount gets a unit as well.
    EXPECT_EQ(MathUtil::ConvertToKMG(-2500, unit), -2.5);
    EXPECT_EQ(unit, "K");
    EXPECT_EQ(MathUtil::Round(-1.25f), -1.2f);
    // The value climbs to 1 and falls back, so 1.25 gives 2 - 1.25 = 0.75. A second argument of 1
    // adds a hold at both ends: up until 1, held until 2, down until 3, held until 4. Thus 1.5
    // gives 1 and 3.5 gives 0.
    EXPECT_EQ(MathUtil::LinearLoop01(1.25f), 0.75f);
    EXPECT_EQ(MathUtil::LinearLoop01(1.5f, 1), 1);
    EXPECT_EQ(MathUtil::LinearLoop01(3.5f, 1), 0);
}

TEST(WebUtility, EscapesAndUnescapes) {
    // Escaping works on the UTF-8 bytes, so the Cyrillic letter becomes two escapes.
    EXPECT_EQ(WebUtility::EscapeString("a b/я~"), "a%20b%2F%D1%8F~");
    // A percent sign without two hex digits after it is kept as it stands.
    EXPECT_EQ(WebUtility::UnescapeString("a%20b%2F%D1%8F 100% %4"), "a b/я 100% %4");
}

}  // namespace
}  // namespace rt
