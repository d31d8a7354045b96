/*
 * Adds the component types of a level's scene to the Registry, from the ground and opponents to
 * obstacles and water. A new component that a level's scene is to carry belongs in one of these
 * lists.
 */
#include "race/flow/level/RegisterLevelItems.h"

#include "engine/scene/data/Registry.h"
#include "race/flow/level/course/Ground.h"
#include "race/flow/level/course/LevelEnding.h"
#include "race/flow/level/course/LevelReader.h"
#include "race/flow/level/items/Collectables.h"
#include "race/flow/level/items/Hazards.h"
#include "race/flow/level/items/MovingBoxes.h"
#include "race/flow/level/items/Platforms.h"
#include "race/flow/level/items/TouchEffect.h"
#include "race/flow/level/items/Walls.h"
#include "race/flow/level/items/Water.h"

namespace rt::VyRace {

void RegisterLevelItems() {
    // Ground depends on two of its neighbours here: it needs a LevelTheme above it to build
    // anything, and keeps props out of each Clearing under that theme.
    Registry::Add<LevelTheme, Ground, Clearing, AICreator, SafePoint, LevelEnding, LevelEndingStage, CompleteTrigger, FallTrigger, Gold,
                  BeHitTriggerHandler>();
    // TrappedAbleSpace, like PlatformItem below, is a marker with no code of its own, but a scene
    // may carry it all the same.
    Registry::Add<CrashItem, CrashByForwardItem, JumpItem, SpeedUpItem, AirSpace, SceneItemSlowdownWater, Flotsam, TrappedAbleSpace>();
    Registry::Add<SceneWallGroup, SceneSnowWallGroup, GlassWallGroup, DisableWhenFall, PlatformItem, MovingPlatformItem, TrainItem>();
    Registry::Add<SceneBoxFallDown, SceneBoxFallDownGroup, SceneMoveBoxVertical, SceneMoveBoxVerticalGroup, SceneMoveWallVertical,
                  RotateAnimAction, TouchEffect>();
}

}  // namespace rt::VyRace
