/*
 * Adds the parts of a car to the Registry in three groups: physics, kinds of blocks, and block
 * items. A new kind of block has to join the list here before a template can contain it.
 */
#include "race/builder/car/CarComponents.h"

#include "engine/scene/data/Registry.h"
#include "race/builder/car/blocks/CarBlockKinds.h"
#include "race/builder/car/blocks/CarBlockWheel.h"
#include "race/builder/car/items/BlockItemJetEngine.h"
#include "race/builder/car/physics/ZevoBasicEffects.h"

namespace rt::VyRace {

void RegisterCarComponents() {
    Registry::Add<ZevoPlayer, ZevoBody, ZevoWheel, ZevoBasicEffects, VyCarBody, VyCarWheel>();
    Registry::Add<CarBlockBody, CarBlockBox, CarBlockJetEngine, CarBlockMissileBoom, CarBlockSnowWallBoard, CarBlockWallBoard,
                  CarBlockWaterPropeller, CarBlockWheel, CarBlockWing, CarBlockWingPropeller>();
    Registry::Add<BlockItemJetEngine, BlockitemMissible>();
}

}  // namespace rt::VyRace
