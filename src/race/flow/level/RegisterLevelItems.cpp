#include "race/flow/level/RegisterLevelItems.h"

#include "engine/scene/Registry.h"
#include "race/flow/level/Collectables.h"
#include "race/flow/level/Ground.h"
#include "race/flow/level/Hazards.h"
#include "race/flow/level/LevelEnding.h"
#include "race/flow/level/LevelReader.h"
#include "race/flow/level/MovingBoxes.h"
#include "race/flow/level/Platforms.h"
#include "race/flow/level/TouchEffect.h"
#include "race/flow/level/Walls.h"
#include "race/flow/level/Water.h"

namespace rt::VyRace {

void RegisterLevelItems() {
    Registry::Add<LevelTheme, Ground, Clearing, AICreator, SafePoint, LevelEnding, LevelEndingStage, CompleteTrigger, FallTrigger, Gold,
                  BeHitTriggerHandler>();
    Registry::Add<CrashItem, CrashByForwardItem, JumpItem, SpeedUpItem, AirSpace, SceneItemSlowdownWater, Flotsam, TrappedAbleSpace>();
    Registry::Add<SceneWallGroup, SceneSnowWallGroup, GlassWallGroup, DisableWhenFall, PlatformItem, MovingPlatformItem, TrainItem>();
    Registry::Add<SceneBoxFallDown, SceneBoxFallDownGroup, SceneMoveBoxVertical, SceneMoveBoxVerticalGroup, SceneMoveWallVertical,
                  RotateAnimAction, TouchEffect>();
}

}  // namespace rt::VyRace
