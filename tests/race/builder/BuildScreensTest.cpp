/*
 * Works the forms around the build board as a player would, by tapping tabs, items, skins, sliders
 * and carports, and checks what ends up on the screen and in storage. Each test starts from a
 * prepared record, and purchases go through the reward form before the grant is checked. Several
 * tests change the gold or the displayed block behind an open form, to show that the decision
 * rests on the state at the tap and not on what was drawn earlier.
 */
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "race/builder/BuilderTest.h"
#include "race/ui/build/BuildForm.h"
#include "race/ui/detail/RemakeGroupView.h"
#include "shell/records/UniversalUserComponent.h"

namespace rt::VyRace {
namespace {

struct BuildScreens : BuilderTest {
    // Reads the first text found below the part, so the path may name a whole button.
    static std::string TextOf(UIFormId form, std::string_view path) { return Part(form, path).FindInChildren<Text>()->GetText(); }
    // Counts entries of the stored record, so a block that was granted twice counts as two.
    static std::size_t Owned(int id) { return std::ranges::count(Saved().Blocks, id, &BlocksSettingInfo::BlockId); }
    void Claim() { Play({"until form 105", "wait 0.6", "tap 105/ClaimButton", "until no-form 105"}); }
};

TEST_F(BuildScreens, GoldIsCheckedAtTheTapAndOnlyWhatWasPaidForIsGranted) {
    StartWith(Veteran(7, Buggy()));
    Record().AddGold(250);
    Tap("104/TabItem");
    // Leaves 250 - 50 = 200 gold, which is 20 short of the price.
    GameLuncherEntry::UserUniversal->CostGoldCoin(50);  // the rocket's button still shows 220 as affordable
    Tap("item:3002");
    EXPECT_EQ(Owned(3002), 0u);
    // The refused tap costs nothing and opens the detail form instead.
    Play({"expect gold 200", "expect form 109"});
    Tap("109/CloseButton");

    // Brings the gold to exactly 220, so a balance equal to the price is enough and the purchase
    // leaves 0.
    Record().AddGold(20);
    Tap("item:3002");
    Claim();
    EXPECT_EQ(Owned(3002), 1u);
    Play({"expect gold 0"});
}

TEST_F(BuildScreens, AVideoGrantsWhatWasTappedAndOnlyIfItIsWatched) {
    StartWith(Veteran(7, Buggy()));
    // The wait gives a skipped video time to grant something by mistake.
    Play({"host ad skip", "tap item:2002", "wait 5"});
    EXPECT_EQ(Owned(2002), 0u);

    Play({"host ad watch", "tap item:2002"});
    // Changes the cell after the tap but before the claim. The grant has to remember 2002 and not
    // look up what the cell holds by then.
    UniversalUIExtension::GetUIForm<BuildForm>(*GameLuncherEntry::UI, UIFormId::BuildForm)
        ->RevealBlock(3003);  // the cell shows another block now
    Claim();
    EXPECT_EQ(Saved().Blocks.back().BlockId, 2002);
}

TEST_F(BuildScreens, ASkinTakesGoldOrAVideoAndIsWornAtOnce) {
    StartWith(Veteran(7, Buggy()));
    // One short of the skin's 600, so the button offers the video instead of the price.
    Record().AddGold(599);
    Tap("item:2001");
    EXPECT_EQ(TextOf(UIFormId::BlockDetailForm, "Skin2/BuyButton"), "<sprite=1> Get");
    // With exactly 600 the price appears, once the tap on another skin is done.
    Record().AddGold(1);
    Tap("109/Skin0");
    EXPECT_EQ(TextOf(UIFormId::BlockDetailForm, "Skin2/BuyButton"), "600 <sprite=0>");

    Tap("109/Skin2/BuyButton");
    Claim();
    Play({"expect gold 0"});
    EXPECT_TRUE(Record().HasBlockSkin(2001, 20012));
    EXPECT_EQ(Saved().BlockSkinSelect.at(0).SkinId, 20012);
    EXPECT_FALSE(Part(UIFormId::BlockDetailForm, "Skin2/BuyButton").IsActive());
    // Too dear now, the doughnut's gold price keeps its gold face; only its label turns.
    EXPECT_EQ(Part(UIFormId::BlockDetailForm, "Skin1/BuyButton").Get<Image>()->SourceSprite->Name(), "button_gold");
    EXPECT_EQ(TextOf(UIFormId::BlockDetailForm, "Skin1/BuyButton"), "<color=#E5E5E5>200</color><sprite=2>");
}

TEST_F(BuildScreens, OnlyTheChosenTabLooksChosenAndATabNeverOpenedHasADot) {
    StartWith(Veteran(7, Buggy()));
    Tap("104/TabWheel");
    const auto shown = [](std::string_view tab, std::string_view part) {
        const Graphic& graphic = *Part(UIFormId::BuildForm, std::string(tab) + "/" + std::string(part)).Get<Graphic>();
        // A graphic can be hidden by its tint or by its opacity; the product is 0 in either case
        // and 1 when both are full.
        return graphic.Tint.A * graphic.Opacity;
    };
    for (const std::string_view part : {"Selected", "IconSelected"}) {
        EXPECT_EQ(shown("TabWheel", part), 1) << part;
        EXPECT_EQ(shown("TabAll", part), 0) << part;
    }
    for (const std::string_view part : {"Unselected", "IconUnselected"}) {
        EXPECT_EQ(shown("TabWheel", part), 0) << part;
        // The unselected look may be partly transparent, so it just has to be visible.
        EXPECT_GT(shown("TabAll", part), 0) << part;
    }
    EXPECT_EQ(shown("TabAll", "NewMark"), 0) << "never";
    EXPECT_EQ(shown("TabWheel", "NewMark"), 0) << "opened, and nothing new";
    EXPECT_EQ(shown("TabBody", "NewMark"), 1) << "never opened";
}

TEST_F(BuildScreens, TuningSurvivesTheArrowsAndRowsRedrawForEachBlock) {
    StartWith(Veteran(7, Buggy(), {2004}));
    Tap("item:2001");
    Tap("109/TuningPanel/Rows/Row1/Plus");
    EXPECT_EQ(TextOf(UIFormId::BlockDetailForm, "TuningPanel/Rows/Row1/Value"), "16") << "160, in tens";
    // Looks the knob up anew on each call, because the rows are redrawn when another block is
    // shown.
    const auto knob = [] { return Part(UIFormId::BlockDetailForm, "TuningPanel/Rows/Row0").FindDeep("Knob")->LocalPosition().x; };
    const float before = knob();

    Tap("109/NextBlock");  // past two locked wheels, to one with the same top speed in a wider range
    EXPECT_EQ(TextOf(UIFormId::BlockDetailForm, "Title"), "Studded Wheel");
    // The same speed lies at a smaller fraction of a wider range, so the knob moves to the left.
    EXPECT_LT(knob(), before);
    Tap("109/CloseButton");
    // The change belongs to the first wheel and has to reach its record although the form was
    // closed on another one.
    EXPECT_EQ(Saved().BlockRemakeInfoMap[2001].MaxSpeedAcc, 160);
}

TEST_F(BuildScreens, TuningIsLockedEarlyOnExceptInTheHiddenPanel) {
    StartWith(Veteran(3, {}));
    Tap("item:2001");
    Tap("109/TuningPanel/Rows/Row0/Plus");
    EXPECT_EQ(TextOf(UIFormId::DialogForm, "Body"), "Unlocks at level 4.");
    // The refused tap leaves the value as it was.
    EXPECT_EQ(Record().GetRemakeAttrInfo(2001)->MaxSpeed, 12);
    Tap("1/OkButton");

    // Swaps the usual panel for the hidden one by hand and fills that for the same wheel.
    Part(UIFormId::BlockDetailForm, "TuningPanel").SetActive(false);
    Part(UIFormId::BlockDetailForm, "MarkedPanel")
        .Get<RemakeAGroupView>()
        ->Show(*Assets::Load<BlockSo>("Assets/GameMain/So/Blocks/RoadWheel.asset"));
    Play({"wait 0.1"});
    Tap("109/MarkedPanel/Rows/Row1/Slider");  // in the middle of 60 to 300
    // The middle is (60 + 300) / 2 = 180, with 1 to spare for where the tap lands. It takes effect
    // although the player is still at level 3.
    EXPECT_NEAR(Record().GetRemakeAttrInfo(2001)->MaxSpeedAcc, 180, 1);
}

TEST_F(BuildScreens, EachCarportKeepsItsOwnCar) {
    StartWith(Veteran(7, Buggy()));
    Tap("104/btnCarport3");
    EXPECT_EQ(TextOf(UIFormId::DialogForm, "Body"), "Unlocks at level 9.");
    Tap("1/OkButton");

    Tap("104/btnCarport2");
    // Cells are given as column and row, while a build lists the row first, so cell 5,3 becomes
    // {3, 5, 5001}. The other three blocks are what the second carport starts with.
    Play({"drag item:5001 cell:5,3"});
    const Build second{{3, 3, 1001}, {2, 3, 2001}, {2, 4, 2001}, {3, 5, 5001}};
    EXPECT_EQ(Board(), second);
    Tap("104/btnCarport1");
    EXPECT_EQ(Board(), Buggy());
    // Carports are stored from zero, so the second one has key 1.
    EXPECT_EQ(Saved().CarportAssemblySettingMap[1], second);
}

TEST_F(BuildScreens, TheStoreSellsItemsWithoutEndAndReusesItsRows) {
    StartWith(Veteran(7, Buggy()));
    Record().AddGold(1000);
    Play({"open-form 107", "wait 0.5"});
    Tap("107/StoreSection[0]/StoreRow/BuyButton");
    Play({"expect gold 1000"});  // a wheel is sold out after its one step
    Tap("107/StoreSection[2]/StoreRow/BuyButton");
    Claim();
    Play({"expect gold 900"});
    EXPECT_EQ(Part(UIFormId::BuilderStoreForm, "Content").Child(2)->FindDeep("Amount")->Get<Text>()->GetText(), "4/∞");

    // Counted with the store open; opening it a second time must arrive at the same number, which
    // it would not if rows were added again.
    const int nodes = State()["nodes"];
    Tap("107/CloseButton");
    Play({"open-form 107", "wait 0.5"});
    EXPECT_EQ(State()["nodes"], nodes);
}

}  // namespace
}  // namespace rt::VyRace
