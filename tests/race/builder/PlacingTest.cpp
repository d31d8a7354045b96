/*
 * Puts blocks on the build grid and checks what stays there, what counts as part of the car, what
 * is saved and what is still loaded. Blocks arrive by simulated drags, from a saved record or
 * through a direct drop that skips the palette. Grid, placer and instancer are shared singletons,
 * so the tests look at them together: a block that has left the grid must also be gone from the
 * loaded entities. Blocks that are not joined to the body turn black, which serves as the visible
 * sign of being loose.
 */
#include "engine/render/components/MeshRenderer.h"
#include "framework/entity/EntityComponent.h"
#include "race/builder/BuilderTest.h"
#include "race/builder/grid/SlotGrid.h"
#include "race/builder/grid/SlotGridCreator.h"
#include "race/builder/placing/BlockBuildUseEntity.h"
#include "race/builder/placing/BlockInstancer.h"
#include "race/builder/placing/BlockPlacer.h"
#include "race/flow/data/assets/GameSetting.h"
#include "race/ui/inventory/UIBuilderSystem.h"

namespace rt::VyRace {
namespace {

constexpr int Level = 7;
constexpr BlackAssemblySetting Body{3, 3, 1001};

struct Placing : BuilderTest {
    // Takes the column first although the grid's index starts with the row. The cell must be
    // occupied.
    static Block& BlockAt(int column, int row) { return *SlotGrid::Instance().GetSlotByIndex({row, column})->Block; }
    static std::shared_ptr<BlockSo> Config(int id) { return GameSetting::Instance().GetBlockSoById(id); }

    static bool IsBlack(const Block& block) {
        // A block without any mesh would count as black as well.
        return std::ranges::all_of(block.GetNode().FindAllInChildren<MeshRenderer>(),
                                   [](auto* mesh) { return mesh->Properties.Tint == Color::Black; });
    }
    // A cell holds several looks and shows one by enabling it; the name of the first enabled one
    // is the answer, or nothing if all are off.
    static std::string CellColor(int column, int row) {
        for (const auto* look : SlotGridCreator::Instance().GetItemTransform(column, row)->FindAllInChildren<MeshRenderer>()) {
            if (look->IsEnabled()) return look->GetNode().Name();
        }
        return {};
    }
    // Counts loaded entities and not occupied cells, so a block left hanging outside the grid is
    // found too.
    static long BlocksShown() {
        return std::ranges::count_if(GameLuncherEntry::Entity->GetAllLoadedEntities(),
                                     [](auto& entity) { return entity->template Get<Block>(); });
    }

    /// Drops a block from nowhere, as the palette would.
    bool Drop(int id, int column, int row) {
        // Aims beside the middle of the cell, so that the placing has to find the cell by itself.
        const Vec3 offCentre = SlotGrid::Instance().GetGridPositionByGridIndex({row, column}) + Vec3(0, 0.3f, -0.4f);
        const auto dragged = BlockInstancer::Instance().ShowBlockInstanceFloatForBuild(Config(id), offCentre);
        // The block needs a moment to load; placed at once it would be refused.
        Play({"wait 0.1"});
        dragged->Place();
        // A refused block stays afloat, so it is taken away here and does not spoil the counts.
        if (!dragged->placeResult && dragged->GetBlock()) dragged->GetBlock()->Remove();
        return dragged->placeResult;
    }
};

TEST_F(Placing, OnlyWhatIsJoinedToTheBodyIsTheCarButAllIsSaved) {
    StartWith(Veteran(Level, {Body}));
    Play({"drag item:2001 cell:2,2", "wait 0.2"});
    EXPECT_TRUE(IsBlack(BlockAt(2, 2)));
    EXPECT_EQ(CellColor(2, 2), "Blue");
    EXPECT_EQ(CellColor(2, 3), "Green");
    EXPECT_EQ(CellColor(3, 4), "White") << "the driver's head is there";

    std::vector<BlockDataForCar> car;
    // The loose wheel is no error, but it is left out, so the car is the body alone.
    EXPECT_EQ(BlockPlacer::Instance().GetBlocksForCar(car), BuildCarErrorCode::None) << "a loose wheel will do";
    EXPECT_EQ(car.size(), 1u);

    // Row 3, column 2 lies beside the body and above the wheel, which joins the wheel to the car.
    Play({"drag item:5001 cell:2,3", "wait 0.2"});
    EXPECT_FALSE(IsBlack(BlockAt(2, 2)));
    BlockPlacer::Instance().GetBlocksForCar(car);
    // Three and not four although the list already held the body, so each call fills it afresh.
    ASSERT_EQ(car.size(), 3u);
    EXPECT_EQ(car[0].Position, Vec3(0, 3, 3));
    // The body's position is its place on the grid, while the others are relative to it: the wheel
    // at row 2, column 2 is one down and one back from 3, 3.
    EXPECT_NEAR(glm::distance(car[2].Position, Vec3(0, -1, -1)), 0, 1e-3);

    Play({"press cell:2,2", "wait 0.1"});
    // With the wheel in the hand, the body and the crate remain.
    EXPECT_EQ(BlockPlacer::Instance().GetNowLoadWeight(), 2);
    for (auto* mesh : World::Current().FindAll<MeshRenderer>())
        EXPECT_NE(mesh->Properties.Tint, Color::Black) << "in the hand it keeps its colours";
    // The wheel goes to a free corner and the crate is dropped off the board, which removes it.
    // The wheel is loose again but still saved.
    Play({"move cell:0,0", "release", "drag cell:2,3 270,900"});
    EXPECT_EQ(Saved().CarportAssemblySettingMap[0], (Build{Body, {0, 0, 2001}}));
    EXPECT_EQ(BlocksShown(), 2);
}

TEST_F(Placing, ADropReplacesWhatIsUnderItAndWhatACarHasOnlyOneOf) {
    struct Case {
        const char* What;
        Build Drops;
        Build Left;
    };
    // Block 5002 is two columns wide. At column 0 it therefore displaces the blocks in columns 0
    // and 1, and at column 6, the last one, it does not fit and leaves the block there alone.
    const Case cases[] = {
        {"two occupants", {{0, 0, 5001}, {0, 1, 2001}, {0, 0, 5002}}, {{0, 0, 5002}}},
        {"a second body", {Body, {0, 0, 1003}}, {{0, 0, 1003}}},
        {"any other jet", {{0, 0, 3001}, {0, 2, 3002}}, {{0, 2, 3002}}},
        {"the same special only", {{0, 0, 4001}, {0, 2, 4002}, {0, 4, 4001}}, {{0, 2, 4002}, {0, 4, 4001}}},
        {"past the far edge", {{0, 6, 5001}, {0, 6, 5002}}, {{0, 6, 5001}}},
        {"just before the near edge", {{0, -1, 5001}, {-1, 0, 5001}}, {}},
    };
    StartWith(Veteran(Level, {Body}));
    for (const Case& test : cases) {
        // Each case starts on an empty board, without the body that the game was started with.
        BlockPlacer::Instance().ClearBuildGridData();
        for (const auto& drop : test.Drops) Drop(drop.BlockId, drop.IndexZ, drop.IndexY);
        EXPECT_EQ(Board(), test.Left) << test.What;
        EXPECT_EQ(BlocksShown(), std::ssize(test.Left)) << test.What;
    }
    EXPECT_EQ(UIBuilderSystem::Instance().GetUIBlockData(3001)->Capacity, 3) << "the displaced jet came back";
}

TEST_F(Placing, TheLoadLimitRefusesWithADialogAndWhatWasDisplacedStaysGone) {
    // Seven joined blocks that weigh 7 together, which is all this body carries.
    const Build full = Buggy(2001, {{3, 1, 5001}, {3, 0, 5001}, {3, 5, 5001}});
    StartWith(Veteran(Level, full));
    EXPECT_TRUE(Drop(5001, 6, 6)) << "loose blocks weigh nothing";
    // This wheel would touch the body and bring the weight to 8.
    EXPECT_FALSE(Drop(2001, 3, 2));
    Play({"until form 1"});
    EXPECT_EQ(BlockPlacer::Instance().GetNowLoadWeight(), 7);

    // The smaller body pushes the old one out before its own limit refuses it, so the car has no
    // body left and the remaining blocks count as loose.
    EXPECT_FALSE(Drop(1002, 3, 3)) << "the racer carries five";
    std::vector<BlockDataForCar> car;
    EXPECT_EQ(BlockPlacer::Instance().GetBlocksForCar(car), BuildCarErrorCode::NoBody);
    EXPECT_TRUE(IsBlack(BlockAt(2, 3)));
}

TEST_F(Placing, SavedBlocksThatNoLongerFitAreRemoved) {
    StartWith(Veteran(Level, {{3, 3, 1012}, {9, 9, 2001}, {2, 3, 4242}, {2, 4, 2003}, {2, 3, 2001}}));
    // Body 1001 stands where 1012 was saved. Column 9 is off the board and 4242 is no known block;
    // its removal leaves row 2, column 3 free for the wheel that comes last.
    EXPECT_EQ(Board(), (Build{Body, {2, 3, 2001}}));
    EXPECT_EQ(BlocksShown(), 2);
}

TEST_F(Placing, ADragThatEndsTooEarlyOrLosesItsBlockLeavesNothingBehind) {
    StartWith(Veteran(Level, {Body, {2, 3, 2001}}));
    const auto hasty =
        BlockInstancer::Instance().ShowBlockInstanceFloatForBuild(Config(5001), SlotGrid::Instance().GetGridPositionByGridIndex({0, 0}));
    // Placed without the short wait that Drop allows, so the block is not ready and the placing
    // has to fail quietly.
    hasty->Place();
    EXPECT_FALSE(hasty->placeResult);

    // The id is noted first, because once the wheel is picked up its cell is empty.
    const int held = BlockAt(3, 2).Get<BlockBuildUseEntity>()->Id();
    Play({"press cell:3,2", "move cell:4,2"});
    ASSERT_EQ(Board(), Build{Body}) << "the wheel is in the hand";
    // Takes the block away in the middle of the drag. The next drop gets the same object back from
    // the pool, and the old drag, which is still being moved and released, must not carry it off.
    GameLuncherEntry::Entity->HideEntity(held);
    ASSERT_TRUE(Drop(2001, 0, 0)) << "with the same object, from the pool";
    Play({"move cell:5,5", "release", "wait 0.2"});
    EXPECT_EQ(Board(), (Build{Body, {0, 0, 2001}}));
    EXPECT_EQ(BlocksShown(), 2);
}

TEST_F(Placing, OnlyTheLatestSkinIsWornAndALooseBlocksBlackDoesNotStickToIt) {
    StartWith(Veteran(Level, {Body, {0, 0, 5001}}));
    Block& crate = BlockAt(0, 0);
    // Kept from before the change, to look at the old mesh once it has been given back.
    const Handle firstMesh = crate.FindInChildren<MeshRenderer>();
    // The second change follows before the first has had time to load, and the look that arrives
    // late must not be added or win.
    for (const int skin : {1, 2}) crate.Get<GeneralBlockSkinChanger>()->ChangeSkin(crate.Config->Skins[skin]);
    Play({"wait 0.2"});

    const auto meshes = crate.GetNode().FindAllInChildren<MeshRenderer>();
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes[0]->SharedModel, Assets::Load<Model>("Assets/GameMain/Models/Blocks/CrateCheese.model"));
    // The new mesh has to take over the black of a loose block, while the old one must lose it.
    EXPECT_TRUE(IsBlack(crate));
    EXPECT_FALSE(firstMesh->Properties.Tint) << "it is back in the pool that racing cars draw on";
}

TEST_F(Placing, PortsFaceTheNearestSideAndTurnInWholeQuarters) {
    AwaitBuildScreen();
    Node& root = Node::Create("Block");
    Node& slot = Node::Create("Slot", &root);
    Node& portNode = Node::Create("Port", &slot);
    // Equally far up and to the side; Init settles on the side and moves the port to the middle of
    // that edge.
    portNode.SetLocalPosition({0, 0.4f, -0.4f});
    slot.Add<Slot>();
    const SlotPort& port = portNode.Add<SlotPort>();
    Block& block = root.Add<Block>();
    block.Init(false, nullptr);
    EXPECT_EQ(portNode.LocalPosition(), Vec3(0, 0, -0.5f));

    using enum Direction;
    // Angles count in whole quarters, rounded down: 45 gives none, 135 one and 315 three. 615
    // holds six, which is a full turn and two more, so the port faces right.
    for (const auto& [degrees, facing] : {std::pair{45.f, Left}, {135, Bottom}, {315, Top}, {615, Right}}) {
        block.Rotate(degrees);
        EXPECT_EQ(port.AdjustDirection, facing) << degrees;
    }
}

}  // namespace
}  // namespace rt::VyRace
