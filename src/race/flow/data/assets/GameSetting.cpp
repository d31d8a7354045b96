/*
 * Gives access to the race configuration, fetching the two main assets on first use and answering
 * with defaults until they can be had. Block lookups go through `Setting`, so they find nothing
 * before then either.
 */
#include "race/flow/data/assets/GameSetting.h"

#include <algorithm>

#include "engine/scene/data/Fields.h"
#include "race/flow/data/RaceAssetUtility.h"
#include "race/flow/data/assets/GameBasicSettingSo.h"
#include "shell/GameLuncherEntry.h"
#include "shell/assets/SoComponent.h"
#include "shell/records/UniversalUserComponent.h"

namespace rt::VyRace {
namespace {

// Asks again on each call while nothing is held, then keeps the asset. A reference taken before
// that goes on showing the defaults, so fetch it anew instead of storing it.
template <class TAsset>
const TAsset& HeldOrDefault(std::shared_ptr<TAsset>& held) {
    static const TAsset Defaults;
    if (!held) held = GameLuncherEntry::So->GetSo<TAsset>(RaceAssetUtility::GetSoAsset(TAsset::AssetName));
    return held ? *held : Defaults;
}

}  // namespace

const GameSettingSo& GameSetting::Setting() { return HeldOrDefault(_setting); }

const Terrain2BlockSo& GameSetting::Terrain2BlockMapInfo() { return HeldOrDefault(_terrain2BlockMapInfo); }

std::shared_ptr<BlockSo> GameSetting::GetBlockSoById(int blockId) {
    const auto& catalogue = Setting().BlockSos;
    // Empty catalogue slots are passed over before their id is read.
    const auto found = std::ranges::find_if(catalogue, [blockId](const auto& block) { return block && block->Id == blockId; });
    return found == catalogue.end() ? nullptr : *found;
}

std::shared_ptr<MatchCountryPlayerSo> GameSetting::MatchPlayerData() const { return GameLuncherEntry::UserUniversal->MatchPlayerData(); }

std::shared_ptr<GameBasicSettingSo> GameSetting::SettingAsset() {
    return Assets::Load<GameBasicSettingSo>("Assets/Resources/GameBasicSettingSo.asset");
}

// Without the asset this is -1, which is also the default of `FixedLevelIndex`.
int GameSetting::FixedLevel() const { return BasicSetting ? BasicSetting->FixedLevelIndex : -1; }

void GameSetting::Describe(Fields& fields) { fields("BasicSetting", BasicSetting); }

}  // namespace rt::VyRace
