/*
 * Builds the paths of the mode's assets by joining a common root, a prefix, a name or number, and
 * an ending. The result is text only: nothing here checks that such an asset exists.
 */
#include "combat/data/CombatAssetUtility.h"

#include <fmt/format.h>

namespace rt::Combat {
namespace {

template <class TName>
std::string Path(std::string_view prefix, const TName& name, std::string_view ending) {
    // No separator goes between prefix and name, so a folder prefix brings its own slash, while a
    // prefix such as Entities/Parts/CarPart already starts the file name.
    return fmt::format("Assets/GameDiraziVuvuzuv/{}{}.{}", prefix, name, ending);
}

}  // namespace

std::string CombatAssetUtility::GetDataTableAsset(std::string_view assetName) { return Path("DataTables/", assetName, "txt"); }
std::string CombatAssetUtility::GetLevelSceneAsset(std::string_view assetName) { return Path("Scenes/Level/", assetName, "scene"); }
std::string CombatAssetUtility::GetAICarDataSoAsset(std::string_view assetName) { return Path("AICarData/", assetName, "asset"); }
std::string CombatAssetUtility::GetSoAsset(std::string_view assetName) { return Path("SO/", assetName, "asset"); }
std::string CombatAssetUtility::GetSkyboxAsset(std::string_view name) { return Path("Skybox/Materials/", name, "mat"); }
// Type id 4002 gives the file name CarPart4002.template.
std::string CombatAssetUtility::GetCarPartTemplateAsset(int carPartId) { return Path("Entities/Parts/CarPart", carPartId, "template"); }
std::string CombatAssetUtility::GetCombatSceneCarAsset() { return Path("Entities/Cars/", "CombatCar", "template"); }
std::string CombatAssetUtility::GetPreviewCarAsset() { return Path("Entities/Cars/", "PreviewCar", "template"); }
std::string CombatAssetUtility::GetGunBulletTemplateAsset(int bulletLv) { return Path("Entities/Bullets/GunBullet", bulletLv, "template"); }
std::string CombatAssetUtility::GetEffectAsset(std::string_view assetName) { return Path("Entities/Effects/", assetName, "template"); }

}  // namespace rt::Combat
