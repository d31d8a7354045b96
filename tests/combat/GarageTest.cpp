/*
 * Drives the garage, where cars are built from parts on a grid, through pointer input and direct
 * calls, and checks layouts, links, saved records and reported events. A test enters with a car or
 * a raw record, acts, lets frames pass and compares. Expected cars are lists built with the same
 * helpers that set the board up, so the order of the parts counts as well as their cells. Saving
 * is provoked by a purchase, a mode switch or the loss of focus, and the stored record is then
 * read back. Several tests build on the state left by their own earlier steps, so those steps
 * cannot be reordered freely.
 */
#include "combat/CombatEvents.h"
#include "combat/CombatTest.h"
#include "combat/ui/garage/CombatBuildForm.h"
#include "engine/render/components/Drawable.h"
#include "engine/ui/Clip.h"
#include "engine/ui/text/Text.h"
#include "framework/event/EventComponent.h"

namespace rt::Combat {
namespace {

using namespace Parts;
using enum InstallResultEnum;
constexpr UIFormId BuildForm = UIFormId::CombatBuildForm;

class GarageTest : public CombatTest {
protected:
    static Vec2 Cell(IVec2 index) { return BuildGridMgr::Instance->GetCellScreenPos(index); }
    static BuildGridCellItem& CellItem(IVec2 index) { return *BuildGridMgr::Instance->GridContainerCtrl->GetGridCellItem(index); }
    // Grey is the look of a part that is not linked to the main body. The cell must hold a part,
    // as the relation is followed without a check.
    static bool IsGrey(IVec2 index) {
        return CellItem(index).GetBeUsedRelation()->EntityLogic->FindInChildren<Drawable>()->Properties.Lost == 1.f;
    }
    // Splits a type id by division: Tyre gives part type 2 and id 1, the first two values of its
    // progress entry. The part must be in the map. The result is a reference, so a test can also
    // write a level through it.
    static CarPartLvData& Progress(int typeId) {
        return *Core().AllCarPartLvArchiveDataMap.Find(typeId / CarPartIdRange, typeId % CarPartIdRange);
    }

    // Equal ends make this a tap, which the turning test relies on. The frame after the press lets
    // it be handled before the pointer moves.
    void Drag(Vec2 from, Vec2 to) {
        Input::PressPointer(FirstFingerId, from);
        Frames(1);
        Input::MovePointer(FirstFingerId, to);
        Frames(4);
        Release();
    }

    /// Out of the palette, whether the player owns the part or not.
    std::optional<InstallResultEnum> Drop(int typeId, IVec2 cell) {
        // Stays empty when no event is heard, and an empty optional equals no result, so a drop
        // that reports nothing fails the comparison.
        std::optional<InstallResultEnum> result;
        // Declared after the result that its handler writes to by reference, so it is destroyed
        // first.
        const Subscription heard = GameLuncherEntry::Event->Subscribe<CombatCompleteDragInstallPartEventArgs>(
            [&](const auto& event) { result = event.ResultType; });
        // Only the level id is wanted here; the cell (0, 0) plays no part.
        const int id = At(0, 0, typeId).CarPartLvId;
        Garage().CreateDragEntity(id);
        Garage().OnDragEntity(Cell(cell));
        // Gives the dragged part time to appear before it is let go; dropping it without these
        // frames is a case with its own test.
        Frames(3);
        Garage().CallOffDragEntity(id);
        Frames(1);
        return result;
    }

    static int ShownParts() { return static_cast<int>(World::Current().FindAll<CombatBuildDragEntityLogic>().size()); }

    void SwitchMode(GameContentTypeEnum mode) {
        GameLuncherEntry::Instance->ChangeGameMode(mode);
        Seconds(1);
    }
};

TEST_F(GarageTest, ADropIsPlacedTurnedOrRefused) {
    // The cases share one board, and each success stays for those after it: the cannon placed at
    // (6, 6) is what the laser at (6, 5) runs into. A changed order changes the results.
    const struct {
        int TypeId;
        IVec2 Cell;
        InstallResultEnum Result;
        int Direction = 0;
    } cases[] = {
        {Crate, {1, 1}, Success},
        {Crate, {0, 4}, PivotNotInContainer},  // the hidden ring
        {Crate, {2, 3}, ExistOtherPart},
        {Bunker, {4, 5}, ExistMainBody},
        {Cannon, {6, 6}, Success, 1},         // sticks out to the right, so it hangs down
        {Cannon, {6, 1}, Success, 2},         // nor is there room below
        {Laser, {6, 5}, CellNotInContainer},  // on the first cannon: the first reason is the one reported
    };
    EnterGarage(JalopyWith({}));
    for (const auto& [typeId, cell, result, direction] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}, {}", typeId, cell.x, cell.y));
        CarLayout expected = Garage().GetCarPartInfoList();
        // The layout is taken before the drop, so a refused part must leave it as it was, and an
        // accepted one must come last, at level 1 and in the direction found for it.
        if (result == Success) expected.push_back(At(cell.x, cell.y, typeId, 1, direction));
        EXPECT_EQ(Drop(typeId, cell), result);
        EXPECT_EQ(Garage().GetCarPartInfoList(), expected);
        // A refused part has to leave the world too, not just the list.
        EXPECT_EQ(ShownParts(), std::ssize(expected));
    }
}

TEST_F(GarageTest, OnlyFacingOpenPortsLink) {
    // The crate at (5, 4) touches nothing but the cannon's muzzle, and the one at (3, 1) nothing but a tyre's tread.
    EnterGarage({At(5, 4, Crate), At(3, 1, Crate), At(3, 4, Cannon), At(3, 2, Tyre), At(4, 2, Crate), At(1, 3, Jalopy)});
    // Four of the six parts are linked. The list starts with the Jalopy although that was entered
    // last.
    EXPECT_EQ(Garage().GetLinkedCarPartInfoList(), (CarLayout{At(1, 3, Jalopy), At(3, 2, Tyre), At(4, 2, Crate), At(3, 4, Cannon)}));
    EXPECT_TRUE(IsGrey({5, 4}) && IsGrey({3, 1}));
    EXPECT_FALSE(IsGrey({4, 2}));
    // No part was entered at (2, 4), so it is used by one that covers more than its pivot cell.
    EXPECT_EQ(CellItem({2, 4}).ColorState(), CellColorState::Used);
    EXPECT_EQ(CellItem({2, 5}).ColorState(), CellColorState::FacingPort);
    EXPECT_EQ(CellItem({3, 5}).ColorState(), CellColorState::Free);
    // Loose parts do not make a car unfit to fight.
    EXPECT_TRUE(Garage().IsVaildFightCar(false));

    // Cell (0, 0) is outside the usable board, so this takes the main body off, and the parts that
    // hung on it lose their link.
    Drag(Cell({1, 3}), Cell({0, 0}));
    EXPECT_TRUE(Garage().GetLinkedCarPartInfoList().empty());
    EXPECT_TRUE(IsGrey({4, 2}));
}

TEST_F(GarageTest, ATapTurnsOnlyWeaponsAndSkipsWhatIsBlocked) {
    EnterGarage(JalopyWith({At(3, 4, Cannon), At(5, 6, Girder)}));
    Drag(Cell({5, 6}), Cell({5, 6}));
    // The cannon's pivot is at (3, 4), so this taps another of its cells. Directions 1 (down) and
    // 2 (left) are blocked, and the turn goes from 0 straight to 3.
    Drag(Cell({4, 4}), Cell({4, 4}));  // down is the bonnet and left the cab
    // The cannon was entered before the girder and is now behind it: a turned part goes to the end
    // of the list.
    const CarLayout turned = JalopyWith({At(5, 6, Girder), At(3, 4, Cannon, 1, 3)});
    EXPECT_EQ(Garage().GetCarPartInfoList(), turned);
    // The Jalopy, its two tyres and the cannon; the girder is loose.
    EXPECT_EQ(Garage().GetLinkedCarPartInfoList().size(), 4u) << "its ports have turned with it";

    // The pooled cannon comes back as it was modelled.
    Drag(Cell({3, 4}), Cell({0, 0}));
    Drop(Cannon, {4, 3});
    EXPECT_EQ(Garage().GetCarPartInfoList().back(), At(4, 3, Cannon));
}

TEST_F(GarageTest, AnAdOrAFormOverTheBoardKeepsFingersOffTheCar) {
    EnterGarage(JalopyWith({}));
    // With this setting the ad stays until its button is tapped, which leaves time to drag while
    // it is open.
    Surroundings.Settings.Set("ad", "manual");
    Seconds(3);
    Core().UpgradeCarPartLv(1, 2, false, false);
    ASSERT_TRUE(Until([] { return Time::Suspended; }));
    Drag(Cell({3, 2}), Cell({0, 0}));
    Tap(*World::Current().FindByName("Ad")->Components().front(), "CloseButton");
    ASSERT_TRUE(Until([] { return !Time::Suspended; }));

    Open(UIFormId::CombatUpgradeForm);
    Drag(Cell({1, 2}), Cell({0, 0}));
    // One check covers both drags, the one under the ad and the one under the form, as either
    // would have changed the layout.
    EXPECT_EQ(Garage().GetCarPartInfoList(), JalopyWith({}));
}

TEST_F(GarageTest, APartDroppedBeforeItIsShownNeverAppears) {
    EnterGarage();
    Garage().CreateDragEntity(At(0, 0, Crate).CarPartLvId);
    Garage().CallOffDragEntity(At(0, 0, Crate).CarPartLvId);
    // Enough frames for a late part to turn up if the cancelled drag had not stopped it.
    Frames(5);
    EXPECT_EQ(ShownParts(), 0);
}

TEST_F(GarageTest, CarportsKeepTheirCarsAlsoWhenSavedWhileLoading) {
    const CarLayout car = JalopyWith({At(3, 4, Cannon), At(6, 6, Crate)});
    EnterGarage(car);
    TapOn(BuildForm, "Carport2");
    EXPECT_EQ(ShownParts(), 0);
    EXPECT_FALSE(Garage().IsVaildFightCar(false)) << "an empty board is no car";
    Drop(Crate, {2, 2});

    // No frame passes between the load and the loss of focus, so the save falls into the loading.
    // Carport 0 must be stored whole and not as the still empty board, and carport 2 must keep its
    // crate.
    Garage().LoadCarport(0, false);
    World::Current().SetFocus(false);
    EXPECT_EQ(Stored().CarportArchiveDataList.at(0).CarPartBuildDataList, car);
    EXPECT_EQ(Stored().CarportArchiveDataList.at(2).CarPartBuildDataList, CarLayout{At(2, 2, Crate)});
    Frames(3);
    EXPECT_EQ(Garage().GetCarPartInfoList(), car);
}

TEST_F(GarageTest, GoldBuysALevelThatIsSavedAtOnceWithTheCar) {
    EnterGarage(JalopyWith({At(6, 6, Tyre)}));
    // One coin short of the price of 150, so the level stays at 1. The next coin makes 149 + 1 =
    // 150, and the purchase leaves 0.
    GameLuncherEntry::UserUniversal->AddGoldCoin(149);
    Core().UpgradeCarPartLv(2, 1, false, true);
    EXPECT_EQ(Progress(Tyre).UnlockedLv, 1);

    GameLuncherEntry::UserUniversal->AddGoldCoin(1);
    Core().UpgradeCarPartLv(2, 1, false, true);
    Frames(1);
    EXPECT_EQ(Gold(), 0);
    // The values are part type, part id, unlocked level, highest level and video progress. No loss
    // of focus is needed before reading, as the purchase itself saves.
    EXPECT_EQ(Stored().CarPartLvArchiveData.at(1), (CarPartLvData{2, 1, 2, 4, 0}));
    // Tyres already on the car rise to the new level with the purchase.
    EXPECT_EQ(Stored().CarportArchiveDataList.at(0).CarPartBuildDataList.at(1), At(1, 2, Tyre, 2));
    EXPECT_TRUE(IsGrey({6, 6})) << "a level does not link a part";
    EXPECT_EQ(Sent("item_cost").at(0)["item_number"], 150);
}

TEST_F(GarageTest, VideosCountTowardsALevelOnlyWhenWatched) {
    EnterGarage();
    // Waits for the ad to suspend time and then to release it, so the counts are read after it has
    // closed. A failed ASSERT leaves only this lambda, and the test goes on.
    const auto watch = [&](const char* how) {
        Surroundings.Settings.Set("ad", how);
        Seconds(3);
        Core().UpgradeCarPartLv(1, 2, true, false);
        ASSERT_TRUE(Until([] { return Time::Suspended; }));
        ASSERT_TRUE(Until([] { return !Time::Suspended; }));
        Frames(5);
    };
    watch("skip");
    EXPECT_EQ(Progress(Bunker), (CarPartLvData{1, 2, 0, 4, 0}));

    watch("watch");
    // The level needs two videos: the first only raises the progress to 1, and the second gives
    // level 1 and sets the progress back to 0.
    EXPECT_EQ(Progress(Bunker), (CarPartLvData{1, 2, 0, 4, 1}));
    const FormBase* hint = Form(UIFormId::CombatUpgradeHintForm);
    ASSERT_TRUE(hint);
    EXPECT_EQ(Part(*hint, "Fraction").Get<Text>()->GetText(), "1 / 2");
    EXPECT_FALSE(Part(*hint, "Now").GetNode().IsActive());

    watch("watch");
    EXPECT_EQ(Progress(Bunker), (CarPartLvData{1, 2, 1, 4, 0}));
    EXPECT_FALSE(Form(UIFormId::CombatUpgradeHintForm));
    EXPECT_EQ(Sent("item_get").at(0)["item_id"], Bunker);
}

TEST_F(GarageTest, ACellShowsWhetherItsPartIsLockedOwnedOrComplete) {
    // The finished guide group keeps the tutorial from starting. Level 4 is the tyre's highest,
    // which makes it complete; the Jalopy is owned without an entry.
    EnterGarageWithRecord(R"({"ComplatedGuideGroupIdList": [0], "CarPartLvArchiveData": [{"PartType": 2, "PartId": 1, "UnlockedLv": 4}]})");
    const auto& palette = dynamic_cast<CombatBuildForm&>(*Form(BuildForm));
    struct Case {
        int TypeId;
        bool IsLocked, IsComplete;
    };
    for (const auto& [typeId, isLocked, isComplete] : {Case{Ram, true, false}, Case{Jalopy, false, false}, Case{Tyre, false, true}}) {
        SCOPED_TRACE(typeId);
        const RectTransform* frame = palette.FindCarPartCell(typeId);
        ASSERT_TRUE(frame);
        const Node& content = *frame->GetNode().Parent();
        EXPECT_EQ(frame->GetNode().Get<Clip>()->IsEnabled(), isLocked) << "the mask";
        EXPECT_EQ(frame->GetNode().Find("Veil")->IsActiveSelf(), isLocked);
        EXPECT_EQ(content.Find("MaxLevel")->IsActiveSelf(), isComplete);
        // A locked part has the button too; only a complete one lacks it.
        EXPECT_EQ(content.Find("BuyButton")->IsActiveSelf(), !isComplete);
    }
}

TEST_F(GarageTest, AModeSwitchSavesAndTheNextPreloadSavesNothing) {
    EnterGarage(JalopyWith({}));
    // Written straight into the progress, so nothing but the mode switch gives a reason to save
    // it.
    Progress(Laser).UnlockedLv = 3;
    Drop(Cannon, {3, 4});
    SwitchMode(GameContentTypeEnum::Race);
    // Each number is a type id followed by a three-digit level: 4001001 is the cannon, type 4001,
    // at level 1. The two tyres share a group, split by a comma.
    EXPECT_EQ(Sent("game_continue").at(0)["mode_level_answer"], "1001001_2001001,2001001_0_4001001_0_");
    EXPECT_EQ(ShownParts(), 0);

    GameLuncherEntry::Instance->ChangeGameMode(GameContentTypeEnum::Combat);
    // Asks for a save at every poll while the game loads. If one went through before the record
    // was read, the laser's level and the cannon would be lost.
    ASSERT_TRUE(Until([] {
        CombatUserComponent::Instance().PickArchiveData();
        return Form(BuildForm);
    }));
    Frames(3);
    EXPECT_EQ(Progress(Laser).UnlockedLv, 3);
    EXPECT_EQ(Garage().GetCarPartInfoList(), JalopyWith({At(3, 4, Cannon)}));
}

TEST_F(GarageTest, AnOddRecordIsMadeSenseOf) {
    Storage::Prefs().SetInt(CombatBuildForm::CarportPreference, 9);
    // Holds an unknown part, a pivot far off the board, a repeated entry and numbers out of range.
    // Only the cannon survives on the board, its direction -3 brought into 0 to 3 as -3 + 4 = 1.
    EnterGarageWithRecord(R"({"CurLv": 14, "ComplatedGuideGroupIdList": null,
        "CarportArchiveDataList": [{"CarPartBuildDataList": [
            {"CarPartLvId": 4001001, "CorePivotInContainerGridIndex": [3, 3], "DirectionValue": -3},
            {"CarPartLvId": 4999001, "CorePivotInContainerGridIndex": [1, 1]},
            {"CarPartLvId": 3001001, "CorePivotInContainerGridIndex": [-40, 2000000000]}]}],
        "CarPartLvArchiveData": [{"PartType": 4, "PartId": 99, "UnlockedLv": 2}, {"PartType": 2, "PartId": 1, "UnlockedLv": 3},
            {"PartType": 2, "PartId": 1, "UnlockedLv": 2}, {"PartType": 3, "PartId": 1, "UnlockedLv": 2000000000, "MaxLv": 99, "AdUnlockProgress": -3}]})");
    EXPECT_EQ(Garage().GetCarPartInfoList(), CarLayout{At(3, 3, Cannon, 1, 1)});
    // Of the two tyre entries, with levels 3 and 2, level 3 remains.
    EXPECT_EQ(Progress(Tyre), (CarPartLvData{2, 1, 3, 4, 0}));
    EXPECT_EQ(Progress(Crate), (CarPartLvData{3, 1, 4, 4, 0})) << "kept to the levels that the table has";
    EXPECT_TRUE(Logged("The saved progress of part 3/1"));
    const auto& palette = dynamic_cast<CombatBuildForm&>(*Form(BuildForm));
    EXPECT_FALSE(palette.FindCarPartCell(4099));
    EXPECT_TRUE(palette.FindCarPartCell(Crate));

    World::Current().SetFocus(false);
    // Progress of a part that the tables lack gets no palette cell, yet is written back and not
    // lost.
    EXPECT_EQ(Stored().CarPartLvArchiveData.at(0), (CarPartLvData{4, 99, 2, 0, 0}));
    // The record came with one carport and is saved with all four.
    EXPECT_EQ(Stored().CarportArchiveDataList.size(), 4u);
}

TEST_F(GarageTest, AnUnreadableRecordIsKeptAside) {
    EnterGarageWithRecord(R"({"CurLv": "nine"})");
    EXPECT_EQ(GameLuncherEntry::CurGameLevel(), 1);
    // The text is kept unchanged under a second key, while the game starts at level 1.
    EXPECT_EQ(Storage::Settings().GetString(std::string(CombatUserComponent::mCombatUserLocalDataIndex) + ".Unreadable"),
              R"({"CurLv": "nine"})");
}

TEST_F(GarageTest, AnEmptyLevelTableIsAnError) {
    // Has to be mounted before the boot, which reads the tables.
    Assets::Mount("Assets/GameDiraziVuvuzuv/DataTables/CombatLevel.txt", "# no rows\n");
    Boot();
    Seconds(1);
    EXPECT_TRUE(Logged("'CombatLevel' has no rows"));
}

TEST_F(GarageTest, TheTutorialTakesOnlyItsOwnCellAndSavesNothing) {
    // An empty record has no finished guide group, so the tutorial runs.
    EnterGarageWithRecord("{}");
    EXPECT_EQ(Drop(Jalopy, {1, 1}), NotInGuidePos);
    EXPECT_EQ(Drop(Jalopy, {2, 3}), Success);
    // Neither this drag nor the carport button may have an effect, so the Jalopy is still at (2,
    // 3) afterwards.
    Drag(Cell({2, 3}), Cell({0, 0}));
    TapOn(BuildForm, "Carport1");
    EXPECT_EQ(Garage().GetCarPartInfoList(), CarLayout{At(2, 3, Jalopy)});
    World::Current().SetFocus(false);
    EXPECT_EQ(Storage::Settings().GetString(CombatUserComponent::mCombatUserLocalDataIndex), "{}");
}

}  // namespace
}  // namespace rt::Combat
