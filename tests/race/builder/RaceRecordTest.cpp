/*
 * Checks the player's record, the level table, the summing of car properties and the inventory.
 * The record tests change state in memory or plant raw text in storage, then call Init to read it
 * back, so the gap between the two copies is what they measure. The inventory tests start from a
 * planted record and compare the order and counts of the blocks offered.
 */
#include "framework/event/EventComponent.h"
#include "race/builder/BuilderTest.h"
#include "race/builder/config/BlockSoKinds.h"
#include "race/builder/config/CarProp.h"
#include "race/flow/RaceEvents.h"
#include "race/flow/data/assets/GameSetting.h"
#include "race/flow/data/tables/DataTableExtensionRace.h"
#include "race/ui/inventory/UIBuilderSystem.h"

namespace rt::VyRace {
namespace {

using RaceRecord = BuilderTest;

std::vector<int> Ids(const UIBuilderSystem::Entries& entries, std::size_t count) {
    std::vector<int> ids;
    for (std::size_t i = 0; i < count; ++i) ids.push_back(entries.at(i)->Config->Id);
    return ids;
}

TEST_F(RaceRecord, ReadsBackWhatItWroteAndForgetsWhatWasNotSaved) {
    StartWith(Veteran(7, Buggy()));
    // This edit goes through the returned pointer and reaches storage with a later
    // SetBlockSkinSelect, which writes the record. AddLevelId comes last and writes nothing, so
    // the level reads back as 7, not 8.
    Record().GetRemakeAttrInfo(2001)->SusSpring = 612.5f;
    EXPECT_EQ(Record().GetRemakeAttrInfo(5001), nullptr);
    Record().SetBlockSkinSelect(1001, 10011);
    Record().SetBlockSkinSelect(1001, 10012);
    Record().AddLevelId();

    Record().Init();
    EXPECT_EQ(Record().GetUILevelId(), 7);
    EXPECT_EQ(Record().GetRemakeAttrInfo(2001)->SusSpring, 612.5f);
    EXPECT_EQ(Record().GetRemakeAttrInfo(2001)->MaxSpeed, 12);
    EXPECT_EQ(Record().Data().BlockSkinSelect.size(), 1u);
    EXPECT_EQ(Record().GetSelectBlockSkin(1001)->SkinId, 10012);
    EXPECT_EQ(Record().ActivatedAssemblySettings(), Buggy());
}

TEST_F(RaceRecord, IsBroughtIntoRangeOrSetAside) {
    struct Case {
        const char* Stored;
        // UI levels count from 1 and logic levels from 0. In the first case 40 is out of range and
        // is rebuilt as (19 - 1) % LevelCount, while the 5 in the second is in range and stays.
        // Carport 3 is accepted; 4 and -1 fall back to 0.
        int UiLevel, LogicLevel, Carport, LastCompleted;
    };
    // What a record leaves out takes its default: the last completed level is -1, not 0.
    const Case cases[] = {
        {R"({"UiLevelId":19,"LogicLevelId":40,"CurCarportIndex":3,"LastComplatedLv":18})", 19, 18 % LevelCount, 3, 18},
        {R"({"UiLevelId":19,"LogicLevelId":5,"CurCarportIndex":4})", 19, 5, 0, -1},
        {R"({"UiLevelId":-3,"LogicLevelId":-4,"CurCarportIndex":-1})", 1, 0, 0, -1},
        {R"({"RestartCount":2})", 1, 0, 0, -1},
        {R"({"UiLevelId":9,"Blocks":)", 1, 0, 0, -1},
    };
    AwaitBuildScreen();
    for (const Case& test : cases) {
        Storage::Settings().SetString(RaceUserComponent::SettingKey, test.Stored);
        Record().Init();
        const UserData& data = Record().Data();
        EXPECT_EQ(std::tuple(data.UiLevelId, data.LogicLevelId, data.CurCarportIndex, data.LastComplatedLv),
                  std::tuple(test.UiLevel, test.LogicLevel, test.Carport, test.LastCompleted))
            << test.Stored;
    }
    // Just the last text breaks off in mid-JSON. It is kept word for word under a key of its own
    // while the record starts from defaults.
    EXPECT_EQ(Storage::Settings().GetString("Setting.RaceUserData.Unreadable"), cases[4].Stored);
}

TEST_F(RaceRecord, IsNotOverwrittenInARunThatNeverLoadedIt) {
    const std::string stored = R"({"UiLevelId":9})";
    Storage::Settings().SetString(RaceUserComponent::SettingKey, stored);
    // Has to be set before Play, since it decides which mode the run starts in. In this one the
    // race record is not loaded, and Save must leave the stored text alone.
    Storage::Prefs().SetInt(GameLuncherEntry::mCachedGameContentTypeTag, int(GameContentTypeEnum::Combat));
    Play({"until form 2001"});
    Record().Save();
    EXPECT_EQ(Storage::Settings().GetString(RaceUserComponent::SettingKey), stored);
}

TEST_F(RaceRecord, LevellingUpOpensCarportsAndWrapsTheCampaignAndItsThemes) {
    StartWith(Veteran(8, Buggy()));
    std::vector<int> opened;
    const auto listening =
        GameLuncherEntry::Event->Subscribe<UnlockNewCarportEventArgs>([&](auto& event) { opened.push_back(event.UnlockCarportIndex); });
    while (Record().GetUILevelId() < LevelCount) Record().AddLevelId();
    Play({"wait 0.1"});
    EXPECT_EQ(opened, (std::vector{2, 3}));
    EXPECT_FALSE(Record().IsNewUnlock(1));

    const auto themes = Record().GetCurProgressTerrainTheme().value();
    // At the last level the current theme covers logic levels 14 and 15, and the next one starts
    // over at 0.
    EXPECT_EQ(themes[0].LvRanges, (std::array{14, 15}));
    EXPECT_EQ(themes[1].LvRanges, (std::array{0, 1}));
    Record().AddLevelId();
    EXPECT_EQ(Record().GetCurLogicLevelId(), 0);
}

TEST(RaceLevelTable, NeedsALevelAndNoGap) {
    const auto row = [](int id) { return fmt::format("\t{}\tLevel\t4\t0\t7\t1\t1\tA\tB\n", id); };
    DataTable<DRRaceLevel> table;
    EXPECT_THROW(table.Parse("# nothing\n"), DataTableError);
    EXPECT_THROW(table.Parse(row(0) + row(2)), DataTableError);
    table.Parse(row(1) + row(0));
    EXPECT_EQ(table.GetDataRow(1)->GetTerrainAt(2), 7);
    EXPECT_THROW(table.GetDataRow(1)->GetTerrainAt(3), std::out_of_range);
}

TEST(CarProp, TakesTheBestOfLikePartsAndSumsTheRatings) {
    BlockWheelSo slow, fast;
    std::tie(slow.MaxSpeed, slow.OffRoad, slow.Lift) = std::tuple(12.f, 3, 5.f);
    std::tie(fast.MaxSpeed, fast.OffRoad, fast.Lift) = std::tuple(20.f, 1, 2.f);
    // The fast wheel is added first, so a sum that kept the last value would give 12. Speed is
    // max(20, 12) = 20, lift max(2, 5) = 5, off-road 1 + 3 = 4; the plain box changes none of
    // them.
    const CarProp car = CarProp::Zero + fast + slow + BlockBoxSo();
    EXPECT_EQ(std::tuple(car.Speed, car.Lift, car.StatsOffRoad), std::tuple(20.f, 5.f, 4));
}

using Inventory = BuilderTest;

TEST_F(Inventory, TabAllLeadsWithPurchasesForBeginnersAndWithTheTerrainsBlocksLater) {
    StartWith(Veteran(3, {}));
    UIBuilderSystem& inventory = UIBuilderSystem::Instance();
    inventory.AddNewUnlockedBlock(4004);
    inventory.AddNewUnlockedBlock(2005);
    // The repeat neither lists 4004 twice nor lifts it ahead of 2005.
    inventory.AddNewUnlockedBlock(4004);
    EXPECT_EQ(Ids(inventory.SortTabShowData(BlockTab::All), 7), (std::vector{2005, 4004, 1001, 2001, 3001, 5001, 1002}));

    Record().SetNewLevelId(14);  // rocks and a brick wall
    EXPECT_EQ(Ids(inventory.SortTabShowData(BlockTab::All), 5), (std::vector{4001, 2003, 1002, 5002, 1001}));
    const auto pages = inventory.GetBlockDataWithTab(BlockTab::All);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[1].size() + pages[2].size(), GameSetting::Instance().Setting().BlockSos.size() - 8);
}

TEST_F(Inventory, OnlyJetsRunOutAndTheStartingGiftIsGivenOnce) {
    // Build entries and pointer names give a cell's numbers in opposite order: the jet placed at
    // {3, 1} is dragged off as cell:1,3.
    StartWith(Veteran(7, Buggy(2001, {{3, 1, 3001}})));
    UIBuilderSystem& inventory = UIBuilderSystem::Instance();
    const auto counts = [&](int id) {
        return std::pair(inventory.GetUIBlockData(id)->Capacity, inventory.GetUIBlockData(id)->MaxCapacity);
    };
    EXPECT_EQ(counts(2001), std::pair(1, 1));
    EXPECT_EQ(counts(3001), std::pair(2, 3));

    // Three jets are owned, one of them on the car: 2 free of 3. Taking one leaves 1 of 2, and
    // dragging the mounted one off the board returns it: 2 of 2.
    inventory.RealTakeBlock(3001);
    Play({"drag cell:1,3 270,900"});
    EXPECT_EQ(counts(3001), std::pair(2, 2));
    inventory.AddDefaultFreeBlockToSetting();
    EXPECT_EQ(Record().GetBlocksWithType(3001).size(), 2u);
}

}  // namespace
}  // namespace rt::VyRace
