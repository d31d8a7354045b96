#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rt::Combat {

struct DataTableNameDefine {
    /// The tables that are loaded and unloaded with the mode.
    static constexpr std::array<std::string_view, 3> STATEMENT{"AICarConfig", "CombatLevel", "CarPartAttrConfig"};
};

struct GameAssetNameDefine {
    static constexpr std::string_view GuideSetting = "CombatGameGuideSetting";
};

/// Where the mode's content lives.
struct CombatAssetUtility {
    static std::string GetDataTableAsset(std::string_view assetName);
    static std::string GetLevelSceneAsset(std::string_view assetName);
    static std::string GetAICarDataSoAsset(std::string_view assetName);
    static std::string GetSoAsset(std::string_view assetName);
    static std::string GetSkyboxAsset(std::string_view name);
    /// By type id: all levels of a part share one template.
    static std::string GetCarPartTemplateAsset(int carPartId);
    static std::string GetCombatSceneCarAsset();
    static std::string GetPreviewCarAsset();
    static std::string GetGunBulletTemplateAsset(int bulletLv);
    static std::string GetEffectAsset(std::string_view assetName);
};

}  // namespace rt::Combat
