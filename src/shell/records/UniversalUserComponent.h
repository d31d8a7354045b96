#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/base/FrameworkComponent.h"
#include "shell/records/MatchCountryPlayerSo.h"

namespace rt {

/// The part of the player's save that both modes share.
struct UniversalUserLocalData {
    int GoldCoin = 0;
    int Diamond = 0;
    std::string PlayerName = "Tarlock";
    int PlayerCountry = static_cast<int>(RegionEnum::Default);
    int PlayerSex = 0;  ///< 0 boy, 1 girl

    void Describe(Fields& fields);
};

/// Keeps the shared record, and with it all the gold there is.
class UniversalUserComponent final : public FrameworkComponent {
public:
    static constexpr auto mUniversalUserLocalDataIndex = "GuideSetting.UniversalUserData";

    /// Reads the stored record, in place of the one in memory.
    void Init();
    /// Puts the record into the setting store. Before `Init` it does nothing, since it would wipe the player's gold.
    void PickArchiveData();

    /// The place to mend a record of an older version. None has needed it yet.
    void RepairCachedData() {}

    int GetGoldCount() const { return mData.GoldCoin; }
    /// These two save the record and queue a `GameGoldCoinChangedEventArgs`. The balance has no floor: check it first.
    void AddGoldCoin(int addCount);
    void CostGoldCoin(int costCount);

    // Changes to the profile are stored by the next `PickArchiveData`.
    const std::string& PlayerName() const { return mData.PlayerName; }
    void SetPlayerName(std::string name) { mData.PlayerName = std::move(name); }
    /// 0 boy, 1 girl.
    int PlayerSex() const { return mData.PlayerSex; }
    void SetPlayerSex(int sex) { mData.PlayerSex = sex; }
    RegionEnum PlayerCountry() const { return static_cast<RegionEnum>(mData.PlayerCountry); }
    void SetPlayerCountry(RegionEnum country) { mData.PlayerCountry = static_cast<int>(country); }

    /// The roster; null until the preload has it.
    std::shared_ptr<MatchCountryPlayerSo> MatchPlayerData() const;
    /// The level number of the mode in use.
    int GetCurGameLevel() const;

private:
    void OnFocus(bool hasFocus) override;
    void OnPause(bool paused) override;
    void OnQuit() override { PickArchiveData(); }

    UniversalUserLocalData mData;
    bool _loaded = false;
};

}  // namespace rt
