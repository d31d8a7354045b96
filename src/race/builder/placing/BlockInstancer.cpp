/*
 * Starts one errand per requested block and keeps it in a single list until the per-frame pass
 * finds it finished. The public methods differ in the kind of errand they create and in whether
 * the caller gets a pointer to it; all of them go through `Show`. Flags set on an errand take
 * effect in the next pass.
 */
#include "race/builder/placing/BlockInstancer.h"

#include <utility>

#include "framework/entity/EntityComponent.h"
#include "race/builder/grid/SlotGrid.h"
#include "race/flow/data/assets/GameSetting.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {

template <class TInstance>
std::shared_ptr<TInstance> BlockInstancer::Show(std::shared_ptr<BlockSo> so, Vec3 position) {
    if (!so) return nullptr;
    auto instance = std::make_shared<TInstance>();
    instance->ShowBlockEntity(std::move(so), position);
    _builders.push_back(instance);
    return instance;
}

void BlockInstancer::ShowBlockInstancePlaceForBuild(std::shared_ptr<BlockSo> so, Vec3 position) {
    Show<BlockInstancePlaceForBuild>(std::move(so), position);
}

std::shared_ptr<BlockInstanceFloatForBuild> BlockInstancer::ShowBlockInstanceFloatForBuild(std::shared_ptr<BlockSo> so, Vec3 position) {
    return Show<BlockInstanceFloatForBuild>(std::move(so), position);
}

std::shared_ptr<BlockInstanceForGuideBuild> BlockInstancer::ShowBlockInstancePlaceForGuideBuild(int blockId, Vector3Int cell) {
    return Show<BlockInstanceForGuideBuild>(GameSetting::Instance().GetBlockSoById(blockId),
                                            SlotGrid::Instance().GetGridPositionByGridIndex(cell));
}

void BlockInstancer::OnUpdate() {
    EntityComponent& entities = *GameLuncherEntry::Entity;
    // The list is emptied first and unfinished errands are put back, so one added while the loop
    // runs does not disturb the iteration.
    for (auto& instance : std::exchange(_builders, {})) {
        if (instance->RecycleEntity) entities.HideEntity(instance->EntityId);
        // An entity still loading counts as alive; otherwise an errand would be dropped before its
        // block arrived.
        const bool entityAlive = entities.HasEntity(instance->EntityId) || entities.IsLoadingEntity(instance->EntityId);
        if (entityAlive && !instance->Complete) {
            _builders.push_back(std::move(instance));
        } else {
            instance->Release();
        }
    }
}

}  // namespace rt::VyRace
