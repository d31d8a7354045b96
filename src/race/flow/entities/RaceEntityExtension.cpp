/*
 * Shows race entities by pairing each kind of data with its logic class, group and priority. Most
 * kinds go through the ShowEntity template, which asks AssetOf for the table's template and shows
 * nothing if there is none. Block skins bring their own asset name and so call the entity
 * component directly.
 */
#include "race/flow/entities/RaceEntityExtension.h"

#include "engine/core/Log.h"
#include "framework/data/DataTableComponent.h"
#include "race/builder/config/BlockSkinSo.h"
#include "race/builder/skins/BlockSkinEntity.h"
#include "race/flow/data/tables/RaceRows.h"
#include "race/flow/entities/BoxGoldEntity.h"
#include "race/flow/entities/CrownEntity.h"
#include "race/flow/entities/Effect.h"

namespace rt::VyRace {

// An empty result is what stops ShowEntity: it tests this before it reads the data's id, so null
// data ends here with a warning.
std::optional<std::string> RaceEntityExtension::AssetOf(const UniversalEntityData* data) {
    if (!data) {
        Log::Warning("mData is invalid.");
        return std::nullopt;
    }
    // The type id is the row's id: a water splash, type 9002, takes its template name from row
    // 9002.
    const auto row = FrameworkComponent::Require<DataTableComponent>().GetDataRow<DRRaceEntity>(data->TypeId);
    if (!row) {
        Log::Warning("Can not load entity id '{0}' from data table.", data->TypeId);
        return std::nullopt;
    }
    return RaceAssetUtility::GetEntityAsset(row->AssetName);
}

void RaceEntityExtension::ShowEffect(EntityComponent& entities, const std::shared_ptr<EffectData>& data) {
    ShowEntity<Effect>(entities, "Effect", DecorationPriority, data);
}

void RaceEntityExtension::ShowPlayer(EntityComponent& entities, const std::shared_ptr<PlayerEntityData>& data) {
    ShowEntity<PlayerEntity>(entities, "Player", DecorationPriority, data);
}

void RaceEntityExtension::ShowCrown(EntityComponent& entities, const std::shared_ptr<RaceDefaultEntityData>& data) {
    // The crown shares the "Player" group with PlayerEntity, though its logic class differs.
    ShowEntity<CrownEntity>(entities, "Player", DecorationPriority, data);
}

void RaceEntityExtension::ShowBoxGold(EntityComponent& entities, const std::shared_ptr<BoxGoldEntityData>& data) {
    ShowEntity<BoxGoldEntity>(entities, "Default", DecorationPriority, data);
}

void RaceEntityExtension::ShowBlockSkin(EntityComponent& entities, const std::shared_ptr<BlockSkinEntityData>& data) {
    // Checked here because this path does not pass through AssetOf, and both the id and the asset
    // name are read below.
    if (!data || !data->SkinConfig) return Log::Warning("mData is invalid.");
    // Uses the block priority of 100, as ShowCar does, where the entities from the table use 80.
    entities.ShowEntity<BlockSkinEntity>(data->Id(), RaceAssetUtility::GetEntityAsset(data->SkinConfig->AssetName), "Block", BlockPriority,
                                         data);
}

}  // namespace rt::VyRace
