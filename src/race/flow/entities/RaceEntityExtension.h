#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/entity/EntityComponent.h"
#include "race/flow/data/RaceAssetUtility.h"
#include "race/flow/entities/RaceEntityData.h"

namespace rt::VyRace {

/// Shows the race's entities, each in its own group.
struct RaceEntityExtension {
    /// Takes the template from the "RaceEntity" row of the data's type; without data or row it only warns.
    template <class TLogic>
    static void ShowEntity(EntityComponent& entities, const std::string& group, int priority,
                           const std::shared_ptr<UniversalEntityData>& data) {
        if (const auto asset = AssetOf(data.get())) entities.ShowEntity<TLogic>(data->Id(), *asset, group, priority, data);
    }

    /// The player's car or an opponent's.
    template <class TCar>
    static void ShowCar(EntityComponent& entities, const std::shared_ptr<CarBuilderEntityData>& data) {
        if (data)
            entities.ShowEntity<TCar>(data->Id(), RaceAssetUtility::GetEntityAsset("CarTemplate101"), "CarBlock", BlockPriority, data);
    }

    static void ShowEffect(EntityComponent& entities, const std::shared_ptr<EffectData>& data);
    static void ShowPlayer(EntityComponent& entities, const std::shared_ptr<PlayerEntityData>& data);
    static void ShowCrown(EntityComponent& entities, const std::shared_ptr<RaceDefaultEntityData>& data);
    static void ShowBoxGold(EntityComponent& entities, const std::shared_ptr<BoxGoldEntityData>& data);
    /// Takes the template from the skin, not from the table.
    static void ShowBlockSkin(EntityComponent& entities, const std::shared_ptr<BlockSkinEntityData>& data);

private:
    static constexpr int DecorationPriority = 80;
    static constexpr int BlockPriority = 100;

    static std::optional<std::string> AssetOf(const UniversalEntityData* data);
};

}  // namespace rt::VyRace
