#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/FrameworkComponent.h"
#include "race/flow/data/record/UserData.h"

namespace rt::VyRace {

class BlockSkinSo;
class BlockSo;
class CarportConfigSo;

/// A run of consecutive levels with one theme.
struct TerrainThemeInfo {
    std::array<int, 2> LvRanges{};  ///< the first and the last logic level id
    std::string ThemeIconName;
};

/// Owns the race record for the whole run. Operations that save say so; other changes wait for the next `Save`.
class RaceUserComponent : public FrameworkComponent {
public:
    static constexpr std::string_view SettingKey = "Setting.RaceUserData";

    /// Reads the stored record, dropping unsaved changes. The level table and the carport asset must be loaded.
    void Init();
    bool IsLoaded() const { return _loaded; }
    /// A new player's record until `Init` has run.
    UserData& Data() { return _data; }
    /// With `msg` it also queues `UserDataChangedEvent`. Does nothing before `Init`, so that the stored record is safe.
    void Save(bool msg = true);
    void SendChangedEvent();
    void Cached() { SendChangedEvent(); }
    /// Brings the levels and the carport of a stored record into the range of this version's content.
    void RepairCachedData();

    int GetGold() const;
    /// Saves, and returns the new balance.
    int AddGold(int count, bool msg = true);
    int AddGoldWhitNoMsg(int count) { return AddGold(count, false); }
    /// Shows a gain on the gold counter without paying it.
    void AddUnrealGold(int count);
    /// Spends only if the gold suffices, and saves. Returns the gold less `count`: negative means that nothing was spent.
    int TakeGold(int count, int fromId);

    /// Saves.
    void AddBlock(int id, int count, UnlockSource source);
    /// False when no copy is owned.
    bool RemoveBlock(int id);
    const std::vector<BlocksSettingInfo>& GetBlocks() const { return _data.Blocks; }
    std::vector<BlocksSettingInfo> GetBlocksWithType(int id) const { return GetBlocksWithUnlockSource(id); }
    /// The owned copies of a block; without a source, all of them.
    std::vector<BlocksSettingInfo> GetBlocksWithUnlockSource(int id, std::optional<UnlockSource> source = {}) const;

    /// Saves.
    void AddBlockSkin(int blockId, int skinId, UnlockSource source);
    bool HasBlockSkin(int blockId, int skinId) const;
    std::optional<BlockSkinSelectSettingInfo> GetSelectBlockSkin(int blockId) const;
    /// Saves.
    void SetBlockSkinSelect(int blockId, int skinId);
    /// The chosen skin, or else the block's default one. Null for a block without skins.
    std::shared_ptr<BlockSkinSo> GetWornSkin(const BlockSo& block) const;

    /// The tuning of a body, a wheel or a jet engine, which starts from the catalogue's values; null for any other id.
    /// It may be changed in place, and is valid until the next `Init`.
    BlockRemakeAttrInfo* GetRemakeAttrInfo(int blockId);

    /// The saved layout of the current carport.
    std::vector<BlackAssemblySetting>& ActivatedAssemblySettings() { return _data.CarportAssemblySettingMap[_data.CurCarportIndex]; }
    void SaveCurrentCarportAssemlySettings() { Save(); }
    /// Saves.
    void UpdateCarportIndex(int newIndex);
    /// Null until the race mode has loaded it.
    std::shared_ptr<CarportConfigSo> CarportConfig();
    /// A carport that is not configured is locked, with `unlockLv` 0.
    bool CarportIsUnlock(int index, int& unlockLv);
    /// Marks and announces the carports that open at the current level.
    void CheckUnlockCarportOnLvUp();
    bool IsNewUnlock(int index) const;
    void ResetNewUnlockInfo() { NewUnlockList.clear(); }
    void InitCarportData() { ResetNewUnlockInfo(); }

    /// These three answer 1 before `Init`.
    int GetUILevelId() const { return _data.UiLevelId; }
    int GetCurLogicLevelId() const { return _loaded ? _data.LogicLevelId : 1; }
    int GetLastComplatedLv() const { return _loaded ? _data.LastComplatedLv : 1; }
    /// The campaign starts over after its last level.
    int GetLogicLevelIdByUiLevel(int uiLevel) const;
    void AddLevelId();
    /// Jumps to a level, the first if `value` is below it.
    bool SetNewLevelId(int value);
    void RecordComplatedLv(int lv) { _data.LastComplatedLv = lv; }
    void TagUseRestart() { ++_data.RestartCount; }
    void ClearRestartCount() { _data.RestartCount = 0; }
    /// The current level's theme and the one after it.
    std::optional<std::array<TerrainThemeInfo, 2>> GetCurProgressTerrainTheme();

private:
    void SetLevel(int uiLevel);
    void ClassifyTerrainTheme();

    UserData _data;
    bool _loaded = false;
    std::vector<int> NewUnlockList;  ///< carports that the player has not yet seen open
    std::shared_ptr<CarportConfigSo> _carportConfig;
    std::vector<TerrainThemeInfo> ThemeInfoList;
};

}  // namespace rt::VyRace
