/*
 * Loads, changes and stores the shared player record. `Init` fills the record and opens the way
 * for saving; from then on gold changes save at once, while other changes wait for the next save,
 * at the latest on loss of focus, pause or quit.
 */
#include "shell/records/UniversalUserComponent.h"

#include "engine/core/values/Tally.h"
#include "engine/scene/data/Fields.h"
#include "framework/data/SettingComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/assets/SoComponent.h"
#include "shell/assets/UniversalAssetUtility.h"

namespace rt {

void UniversalUserLocalData::Describe(Fields& fields) {
    fields("GoldCoin", GoldCoin);
    fields("Diamond", Diamond);
    fields("PlayerName", PlayerName);
    fields("PlayerCountry", PlayerCountry);
    fields("PlayerSex", PlayerSex);
}

void UniversalUserComponent::Init() {
    // Without a stored record the player starts from the struct's defaults.
    mData = GameLuncherEntry::Setting->LoadRecord<UniversalUserLocalData>(mUniversalUserLocalDataIndex).value_or(UniversalUserLocalData{});
    _loaded = true;
    RepairCachedData();
}

void UniversalUserComponent::PickArchiveData() {
    if (_loaded && GameLuncherEntry::Setting) GameLuncherEntry::Setting->SaveRecord(mUniversalUserLocalDataIndex, mData);
}

// The balance changes before the event is fired, so a listener that reads it gets the new total.
void UniversalUserComponent::AddGoldCoin(int addCount) {
    mData.GoldCoin = Tally(mData.GoldCoin, addCount);
    GameLuncherEntry::Event->Fire(GameGoldCoinChangedEventArgs{addCount, GoldCountChangedDirectionEnum::Add});
    PickArchiveData();
}

void UniversalUserComponent::CostGoldCoin(int costCount) {
    // Widened before the negation, because the lowest int has no positive counterpart in an int. A
    // cost of 30 hands -30 to `Tally`, while the event carries 30 and the direction `Cost`.
    mData.GoldCoin = Tally(mData.GoldCoin, -std::int64_t{costCount});
    GameLuncherEntry::Event->Fire(GameGoldCoinChangedEventArgs{costCount, GoldCountChangedDirectionEnum::Cost});
    PickArchiveData();
}

std::shared_ptr<MatchCountryPlayerSo> UniversalUserComponent::MatchPlayerData() const {
    return GameLuncherEntry::So->GetSo<MatchCountryPlayerSo>(UniversalAssetUtility::GetSoAsset(MatchCountryPlayerSo::AssetName));
}

int UniversalUserComponent::GetCurGameLevel() const { return GameLuncherEntry::CurGameLevel(); }

void UniversalUserComponent::OnFocus(bool hasFocus) {
    if (!hasFocus) PickArchiveData();
}

void UniversalUserComponent::OnPause(bool paused) {
    if (paused) PickArchiveData();
}

}  // namespace rt
