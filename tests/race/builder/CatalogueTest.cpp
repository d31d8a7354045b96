/*
 * Goes through the blocks listed in the game's settings and checks that each configuration agrees
 * with its build template, its run template and its skins. No race is played: the assets are
 * loaded and instantiated directly, after the game's types have been registered. Mismatches are
 * collected with the block's asset name, while a template or skin that is missing altogether stops
 * the test, since the checks after it would need it.
 */
#include "app/Game.h"
#include "engine/physics/Body.h"
#include "race/builder/car/blocks/CarBlockKinds.h"
#include "race/builder/car/blocks/CarBlockWheel.h"
#include "race/builder/car/items/BlockItemJetEngine.h"
#include "race/builder/config/BlockSoKinds.h"
#include "race/builder/grid/Block.h"
#include "race/flow/data/RaceAssetUtility.h"
#include "race/flow/data/assets/GameSettingSo.h"
#include "support/EngineTest.h"

namespace rt::VyRace {
namespace {

/// A block's configuration and its templates are made apart, and the car only finds out in a race that they disagree.
class Catalogue : public EngineTest {
protected:
    // Must come before the first template is loaded, because templates are made of these component
    // types.
    Catalogue() { Game::RegisterTypes(); }
    // Turns each logged error into a failure, so the reason why a template did not load appears
    // next to the null check that it caused.
    void TearDown() override {
        for (const std::string& error : Errors()) ADD_FAILURE() << error;
    }

    /// Null, with the reason logged, when the template does not load.
    static Node* Instance(const std::string& assetName) {
        const auto source = Assets::Load<Template>(RaceAssetUtility::GetEntityAsset(assetName));
        return source ? &source->Instantiate() : nullptr;
    }

    /// Whether the run template's kind is one that can work with this configuration.
    template <class TSo, class... TKinds>
    static bool Fits(const BlockSo& config, const CarBlock& kind) {
        // The configuration has to be of the first type and the block's kind of one of the others.
        // A BlockSoWing, for example, goes with CarBlockWing or with CarBlockWingPropeller.
        return dynamic_cast<const TSo*>(&config) && (dynamic_cast<const TKinds*>(&kind) || ...);
    }
};

TEST_F(Catalogue, EveryBlocksTemplatesAndSkinsFitItsConfiguration) {
    const auto setting = Assets::Load<GameSettingSo>("Assets/GameMain/So/GameSetting.asset");
    ASSERT_TRUE(setting);
    // With an empty list the loop below would pass without having checked anything.
    ASSERT_FALSE(setting->BlockSos.empty());
    for (const auto& config : setting->BlockSos) {
        ASSERT_TRUE(config);
        SCOPED_TRACE(config->AssetNameWhenRun);
        EXPECT_EQ(config->IsRoot, config->Type == BlockType::Body) << "the car tells its body by its type, the board by IsRoot";
        // Compares two yes-or-no answers, so it fails both for an item outside the item tab and
        // for another block inside it.
        EXPECT_EQ(config->Tab == BlockTab::Item, bool(std::dynamic_pointer_cast<BlockSoItem>(config)));

        const Node* built = Instance(config->AssetNameWhenBuild);
        // Get looks at the root itself, so a Block further down does not count.
        ASSERT_TRUE(built && built->Get<Block>());
        EXPECT_FALSE(built->FindAllInChildren<Slot>().empty());

        const Node* shown = Instance(config->AssetNameWhenRun);
        ASSERT_TRUE(shown);
        const Node& run = *shown;
        EXPECT_FALSE(run.Get<Body>()) << "a block gets a body of its own only when the car breaks";
        const auto kinds = run.FindAllInChildren<CarBlock>(true);
        // Exactly one kind in the whole template, and the next check wants that one on the root.
        ASSERT_EQ(kinds.size(), 1u);
        ASSERT_EQ(kinds.front(), run.Get<CarBlock>()) << "the block entity looks for it on the root";
        const CarBlock& kind = *kinds.front();
        // A new kind of block has to be added to this list as a pair, or it fails here even if its
        // templates are right.
        const bool fits =
            Fits<BlockBodySo, CarBlockBody>(*config, kind) || Fits<BlockWheelSo, CarBlockWheel>(*config, kind) ||
            Fits<BlockJetEngineSo, CarBlockJetEngine>(*config, kind) || Fits<BlockSoMissileBoom, CarBlockMissileBoom>(*config, kind) ||
            Fits<BlockSoWaterWing, CarBlockWaterPropeller>(*config, kind) ||
            Fits<BlockSoBoard, CarBlockWallBoard, CarBlockSnowWallBoard>(*config, kind) ||
            Fits<BlockSoWing, CarBlockWing, CarBlockWingPropeller>(*config, kind) || Fits<BlockBoxSo, CarBlockBox>(*config, kind);
        EXPECT_TRUE(fits);

        EXPECT_EQ(bool(run.Get<BlockItem>()), bool(std::dynamic_pointer_cast<BlockSoItem>(config))) << "an item needs its timings";
        EXPECT_EQ(bool(run.Get<BlockItemJetEngine>()), bool(std::dynamic_pointer_cast<BlockJetEngineSo>(config)));
        // A wheel needs at least one VyCarWheel, and a block of another type must have none.
        EXPECT_EQ(run.FindAllInChildren<VyCarWheel>().empty(), config->Type != BlockType::Wheel);

        // A skin's part that the block lacks is hidden, and the block loses that part of its look.
        auto skins = config->Skins;
        // The list is a copy, so adding the default skin leaves the loaded configuration as it
        // was. The default then has to pass the same checks as the others.
        if (config->DefaultSkin) skins.push_back(config->DefaultSkin);
        for (const auto& skin : skins) {
            ASSERT_TRUE(skin);
            EXPECT_EQ(skin->BlockId, config->Id) << skin->AssetName;
            // Looks the skin up by its id and wants the same object back, so two skins that share
            // an id are noticed too.
            EXPECT_EQ(config->GetSkin(skin->Id), skin) << skin->AssetName << " is not among the block's skins";
            const Node* look = Instance(skin->AssetName);
            ASSERT_TRUE(look);
            for (const auto& part : look->Children()) {
                // Parts are matched by name, and in both templates, since the skin is worn on the
                // board and in the race.
                EXPECT_TRUE(built->FindDeep(part->Name())) << skin->AssetName << " " << part->Name();
                EXPECT_TRUE(run.FindDeep(part->Name())) << skin->AssetName << " " << part->Name();
            }
        }
    }
}

}  // namespace
}  // namespace rt::VyRace
