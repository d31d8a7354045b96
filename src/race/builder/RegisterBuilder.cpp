/*
 * Adds the build mode's types to the Registry in three groups: block configurations, skins with
 * the AI configuration, and the grid with its placer and skin changers. A new type of these kinds
 * has to join a list here before data can name it.
 */
#include "race/builder/RegisterBuilder.h"

#include "engine/scene/data/Registry.h"
#include "race/builder/config/AIConfigSo.h"
#include "race/builder/config/BlockSoKinds.h"
#include "race/builder/grid/SlotGrid.h"
#include "race/builder/grid/SlotGridCreator.h"
#include "race/builder/placing/BlockPlacer.h"
#include "race/builder/skins/GeneralBlockSkinChanger.h"

namespace rt::VyRace {

void RegisterBuilder() {
    Registry::Add<BlockBodySo, BlockWheelSo, BlockSoItem, BlockJetEngineSo, BlockSoMissileBoom, BlockBoxSo, BlockSoBoard, BlockSoWing,
                  BlockSoWaterWing>();
    Registry::Add<BlockSkinSoBody, BlockSkinSoBox, BlockSkinSoWheel, AIConfigSo>();
    Registry::Add<SlotGrid, SlotGridCreator, GridCreatorItem, BlockPlacer, Block, Slot, SlotPort, GeneralBlockSkinChanger,
                  DefaultBlockSkinChanger>();
}

}  // namespace rt::VyRace
