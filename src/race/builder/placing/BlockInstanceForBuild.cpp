/*
 * Requests a block's entity and finishes the job when it arrives, which may be after the call has
 * returned. Until then Entity and GetBlock give null. The arrival is matched by id and handed to
 * OnBlockEntityShow, where the kinds differ: one restores the block to the board, one floats until
 * Place is called, and one only pulses as a guide. Complete and RecycleEntity record how it went.
 */
#include "race/builder/placing/BlockInstanceForBuild.h"

#include <cmath>

#include "engine/core/runtime/Time.h"
#include "engine/scene/Routine.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "race/builder/placing/BlockBuildUseEntity.h"
#include "race/builder/placing/BlockPlacer.h"
#include "race/flow/data/RaceAssetUtility.h"
#include "race/flow/entities/RaceEntityData.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {
namespace {

constexpr int LoadPriority = 100;
constexpr int GhostRenderQueue = 3100;

/// Fades out in one second and back in the next, until the entity is hidden.
Routine Pulse(BlockBuildUseEntity& ghost) {
    for (float seconds = 0;; seconds += Time::Delta()) {
        // Alpha is 1 at 0 seconds, 0.5 at 0.5, 0 at 1 and 0.5 again at 1.5.
        ghost.SetMeshAlpha(std::abs(1 - std::fmod(seconds, 2.f)), GhostRenderQueue);
        // Hands control back until the next frame; without it this endless loop would never
        // return.
        co_await EndOfFrame();
    }
}

}  // namespace

void BlockInstanceForBuild::ShowBlockEntity(std::shared_ptr<BlockSo> config, Vec3 position) {
    Config = std::move(config);
    auto data = std::make_shared<BlockBuildUseEntityData>();
    data->Position = position;
    data->Config = Config;
    EntityId = data->Id();

    // The id is set and the listener is in place before the request, so an entity that is shown at
    // once is not missed.
    _entityShown = GameLuncherEntry::Event->Subscribe<ShowEntitySuccessEventArgs>(
        [this](const auto& shown) { OnEntityShowSuccess(shown.Entity->Id()); });
    const std::string asset = RaceAssetUtility::GetEntityAsset(Config->AssetNameWhenBuild);
    GameLuncherEntry::Entity->ShowEntity<BlockBuildUseEntity>(EntityId, asset, EntityGroupName(), LoadPriority, data);
}

void BlockInstanceForBuild::OnEntityShowSuccess(int shownId) {
    // The event is raised for other entities too, so those with another id are passed over.
    if (shownId != EntityId) return;
    // Must come before GetBlock, which gives null until this is set.
    _arrived = true;
    if (!GetBlock()) RecycleEntity = true;
    // The flag may have been set before the arrival, by a Place that came too early; the block is
    // then not brought into play.
    if (!RecycleEntity) OnBlockEntityShow(*Entity());
}

/// By id, not by handle: the pool may have given the same object to another errand since.
BlockBuildUseEntity* BlockInstanceForBuild::Entity() const {
    return _arrived ? GameLuncherEntry::Entity->GetEntity<BlockBuildUseEntity>(EntityId) : nullptr;
}

Block* BlockInstanceForBuild::GetBlock() const {
    const BlockBuildUseEntity* entity = Entity();
    return entity ? entity->GetBlock() : nullptr;
}

void BlockInstancePlaceForBuild::OnBlockEntityShow(BlockBuildUseEntity& entity) {
    BlockPlacer* placer = BlockPlacer::TryInstance();
    Complete = placer && placer->RestoreBlock(*entity.GetBlock());
    // Without a placer, or when the block cannot be restored, the entity is marked for recycling.
    RecycleEntity = !Complete;
}

void BlockInstanceFloatForBuild::OnBlockEntityShow(BlockBuildUseEntity& entity) {
    entity.SetTouchable(false);  // the palette's finger has it
    if (const BlockPlacer* placer = BlockPlacer::TryInstance()) placer->ShowSuggestInstalledPosColor(*entity.GetBlock());
    entity.GetBlock()->PrepareInstalled();
}

void BlockInstanceFloatForBuild::SetPosition(Vec3 position) {
    // Moves made before the arrival are dropped.
    if (BlockBuildUseEntity* entity = Entity()) entity->GetNode().SetPosition(position);
}

void BlockInstanceFloatForBuild::Place() {
    Block* block = GetBlock();
    // Let go before the entity arrived, or after it went away: there is nothing to install.
    if (!block) {
        RecycleEntity = true;
        return;
    }
    InternalPlace(*block);
    // Means that the attempt is over, not that it worked; the outcome is in placeResult.
    Complete = true;
}

void BlockInstanceFloatForBuild::InternalPlace(Block& block) {
    // Undoes what the showing switched off, so that the block can be picked up from the board
    // again.
    Entity()->SetTouchable(true);
    placeResult = BlockPlacer::Instance().InstallBlock(block, true);
}

void BlockInstanceForGuideBuild::OnBlockEntityShow(BlockBuildUseEntity& entity) {
    // The guide must not catch the pointer, which passes through to what lies behind.
    entity.SetTouchable(false);
    entity.StartRoutine(Pulse(entity));
}

}  // namespace rt::VyRace
