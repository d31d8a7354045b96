/*
 * Keeps the player's race record in `_data`: `Init` loads and repairs it, other methods read or
 * change it, and `Save` writes it and can announce the change. Gold is held by `UserUniversal` and
 * only passed through here. `AddLevelId` and `SetNewLevelId` both go through `SetLevel`, which
 * keeps the shown level and the logic level in step. The carport configuration and the theme list
 * are fetched when first needed and then kept.
 */
#include "race/flow/data/record/RaceUserComponent.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/values/Tally.h"
#include "framework/data/DataTableComponent.h"
#include "framework/data/SettingComponent.h"
#include "framework/event/EventComponent.h"
#include "race/builder/config/BlockSoKinds.h"
#include "race/flow/AnalyticsLog.h"
#include "race/flow/RaceEvents.h"
#include "race/flow/data/RaceAssetUtility.h"
#include "race/flow/data/assets/CarportConfigSo.h"
#include "race/flow/data/assets/GameSetting.h"
#include "race/flow/data/tables/DataTableExtensionRace.h"
#include "sdk/analytics/AnalyticsController.h"
#include "shell/GameLuncherEntry.h"
#include "shell/assets/SoComponent.h"
#include "shell/records/UniversalUserComponent.h"

namespace rt::VyRace {
namespace {

/// Far beyond any player, and far enough below the largest int that levelling up cannot overflow.
constexpr int HighestUiLevel = 1'000'000;

int LevelCount() { return DataTableExtensionRace::GetLevelCount(*GameLuncherEntry::DataTable); }

// A null block fails every cast and so has no tuning. Members that a kind does not name keep their
// defaults.
std::optional<BlockRemakeAttrInfo> FactoryTuning(const BlockSo* block) {
    if (const auto* body = dynamic_cast<const BlockBodySo*>(block))
        return {{.blockId = body->Id, .PitchForce = body->PitchForce, .Mass = body->Mass}};
    if (const auto* jet = dynamic_cast<const BlockJetEngineSo*>(block))
        return {{.blockId = jet->Id, .Force = jet->Force, .Duration = jet->Duration}};
    if (const auto* wheel = dynamic_cast<const BlockWheelSo*>(block)) {
        return {{.blockId = wheel->Id,
                 .MaxSpeed = wheel->MaxSpeed,
                 .MaxSpeedAcc = wheel->MaxSpeedAcc,
                 .SusSpring = wheel->SusSpring,
                 .SusDamper = wheel->SusDamper}};
    }
    return std::nullopt;
}

}  // namespace

void RaceUserComponent::Init() {
    _data = GameLuncherEntry::Setting->LoadRecord<UserData>(SettingKey).value_or(UserData{});
    _loaded = true;
    // Repairs change only the record in memory; they reach storage with the next `Save`.
    RepairCachedData();
    InitCarportData();
}

void RaceUserComponent::RepairCachedData() {
    _data.UiLevelId = std::clamp(_data.UiLevelId, 1, HighestUiLevel);
    for (int* count : {&_data.SuccessiveWinCount, &_data.RestartCount}) *count = std::clamp(*count, 0, HighestUiLevel);
    // An id within range is kept. Any other is derived from the shown level, which must therefore
    // be clamped first: with 20 levels, a shown level of 25 and a stored id of 24 give (25 - 1) %
    // 20 = 4.
    if (_data.LogicLevelId < 0 || _data.LogicLevelId >= LevelCount()) _data.LogicLevelId = GetLogicLevelIdByUiLevel(_data.UiLevelId);

    const auto carports = CarportConfig();
    // Without the configuration no index can be checked and the choice falls back to 0, which is
    // why the asset must be loaded before `Init`.
    if (!carports || !carports->GetCondition(_data.CurCarportIndex)) _data.CurCarportIndex = 0;
}

void RaceUserComponent::Save(bool msg) {
    if (!_loaded) return;
    GameLuncherEntry::Setting->SaveRecord(SettingKey, _data);
    if (msg) SendChangedEvent();
}

// The event points to the live record, so a handler that runs later reads the values of that
// moment, not those at the time of firing.
void RaceUserComponent::SendChangedEvent() { GameLuncherEntry::Event->Fire(UserDataChangedEvent{.Data = &_data}); }

int RaceUserComponent::GetGold() const { return GameLuncherEntry::UserUniversal->GetGoldCount(); }

int RaceUserComponent::AddGold(int count, bool msg) {
    if (count < 0) Log::Error("要增加的金币数量为负数,如果是消耗货币请使用TakeXxx");
    GameLuncherEntry::UserUniversal->AddGoldCoin(count);
    Save(msg);
    return GetGold();
}

void RaceUserComponent::AddUnrealGold(int count) {
    GameLuncherEntry::Event->Fire(UserDataChangedEvent{.UnrealGold = count, .Unreal = true});
}

int RaceUserComponent::TakeGold(int count, int fromId) {
    // The count is widened before it is negated, because the smallest int has no positive
    // counterpart. With 120 gold, a price of 50 leaves 70 and is paid; with 30 gold the result is
    // -20 and the balance stays at 30.
    const int left = Tally(GetGold(), -std::int64_t{count});
    if (left >= 0) GameLuncherEntry::UserUniversal->CostGoldCoin(count);
    Save();
    AnalyticsLog::item_get_cost_glod(fromId, count);
    return left;
}

void RaceUserComponent::AddBlock(int id, int count, UnlockSource source) {
    // Each copy is an entry of its own, so the number owned is the number of entries with that id.
    for (int copy = 0; copy < count; ++copy) _data.Blocks.push_back({id, source});
    Save();
}

bool RaceUserComponent::RemoveBlock(int id) {
    // Takes the first copy found, whatever its source. The change is not saved here.
    const auto found = std::ranges::find(_data.Blocks, id, &BlocksSettingInfo::BlockId);
    if (found == _data.Blocks.end()) return false;
    _data.Blocks.erase(found);
    return true;
}

std::vector<BlocksSettingInfo> RaceUserComponent::GetBlocksWithUnlockSource(int id, std::optional<UnlockSource> source) const {
    std::vector<BlocksSettingInfo> copies;
    std::ranges::copy_if(_data.Blocks, std::back_inserter(copies),
                         [&](const BlocksSettingInfo& copy) { return copy.BlockId == id && (!source || copy.UnlockSource == *source); });
    return copies;
}

void RaceUserComponent::AddBlockSkin(int blockId, int skinId, UnlockSource source) {
    _data.BlockSkins.push_back({.SkinId = skinId, .BlockId = blockId, .UnlockSource = source});
    Save();
}

bool RaceUserComponent::HasBlockSkin(int blockId, int skinId) const {
    return std::ranges::any_of(_data.BlockSkins,
                               [&](const BlockSkinSettingInfo& skin) { return skin.BlockId == blockId && skin.SkinId == skinId; });
}

std::optional<BlockSkinSelectSettingInfo> RaceUserComponent::GetSelectBlockSkin(int blockId) const {
    const auto found = std::ranges::find(_data.BlockSkinSelect, blockId, &BlockSkinSelectSettingInfo::BlockId);
    return found == _data.BlockSkinSelect.end() ? std::nullopt : std::optional(*found);
}

void RaceUserComponent::SetBlockSkinSelect(int blockId, int skinId) {
    // Replacing an existing choice keeps one entry per block, which `GetSelectBlockSkin` relies
    // on, as it reads the first match.
    const auto found = std::ranges::find(_data.BlockSkinSelect, blockId, &BlockSkinSelectSettingInfo::BlockId);
    if (found == _data.BlockSkinSelect.end()) {
        _data.BlockSkinSelect.push_back({.SkinId = skinId, .BlockId = blockId});
    } else {
        found->SkinId = skinId;
    }
    Save();
}

std::shared_ptr<BlockSkinSo> RaceUserComponent::GetWornSkin(const BlockSo& block) const {
    const auto choice = GetSelectBlockSkin(block.Id);
    // The default skin steps in both when no choice is stored and when the block yields no skin
    // for the stored id.
    const auto chosen = choice ? block.GetSkin(choice->SkinId) : nullptr;
    return chosen ? chosen : block.DefaultSkin;
}

BlockRemakeAttrInfo* RaceUserComponent::GetRemakeAttrInfo(int blockId) {
    if (const auto found = _data.BlockRemakeInfoMap.find(blockId); found != _data.BlockRemakeInfoMap.end()) return &found->second;
    // The first request copies the catalogue's values into the record. From then on that copy is
    // used, so later changes to the catalogue do not reach it.
    const auto tuning = FactoryTuning(GameSetting::Instance().GetBlockSoById(blockId).get());
    return tuning ? &(_data.BlockRemakeInfoMap[blockId] = *tuning) : nullptr;
}

void RaceUserComponent::UpdateCarportIndex(int newIndex) {
    _data.CurCarportIndex = newIndex;
    Save();
}

std::shared_ptr<CarportConfigSo> RaceUserComponent::CarportConfig() {
    if (!_carportConfig)
        _carportConfig = GameLuncherEntry::So->GetSo<CarportConfigSo>(RaceAssetUtility::GetSoAsset(CarportConfigSo::AssetName));
    return _carportConfig;
}

bool RaceUserComponent::CarportIsUnlock(int index, int& unlockLv) {
    const auto carports = CarportConfig();
    const UnlockCarportCondition* condition = carports ? carports->GetCondition(index) : nullptr;
    // Set even when the answer is false, so a caller can show the level needed: a carport for
    // level 5 asked about at level 4 gives false and 5.
    unlockLv = condition ? condition->unlockLevel : 0;
    return condition && GetUILevelId() >= unlockLv;
}

void RaceUserComponent::CheckUnlockCarportOnLvUp() {
    const auto carports = CarportConfig();
    if (!carports) return;
    for (int index = 0; const UnlockCarportCondition* condition = carports->GetCondition(index); ++index) {
        // Tests for the exact level, so carports opened earlier are not announced again.
        if (condition->unlockLevel != GetUILevelId()) continue;
        // Listed before the event is fired, so that a handler can already ask `IsNewUnlock`.
        NewUnlockList.push_back(index);
        GameLuncherEntry::Event->Fire(UnlockNewCarportEventArgs{index});
    }
}

bool RaceUserComponent::IsNewUnlock(int index) const { return std::ranges::count(NewUnlockList, index) > 0; }

// Shown levels count from 1 and logic levels from 0: with 20 levels, 1 gives 0, 20 gives 19 and 21
// gives 0 again. An empty table counts as one level to avoid dividing by zero. `uiLevel` must be
// at least 1, since 0 would give -1.
int RaceUserComponent::GetLogicLevelIdByUiLevel(int uiLevel) const { return (uiLevel - 1) % std::max(LevelCount(), 1); }

void RaceUserComponent::AddLevelId() {
    ClearRestartCount();
    SetLevel(_data.UiLevelId + 1);
    // Must follow `SetLevel`, because it compares against the new level.
    CheckUnlockCarportOnLvUp();
}

bool RaceUserComponent::SetNewLevelId(int value) {
    SetLevel(value);
    // Takes the level after clamping, so a `value` of -3 records 1. Unlike `AddLevelId`, this jump
    // neither clears the restart count nor announces carports.
    _data.LastComplatedLv = _data.UiLevelId;
    return true;
}

void RaceUserComponent::SetLevel(int uiLevel) {
    _data.UiLevelId = std::clamp(uiLevel, 1, HighestUiLevel);
    for (int* count : {&_data.SuccessiveWinCount, &_data.RestartCount}) *count = std::clamp(*count, 0, HighestUiLevel);
    _data.LogicLevelId = GetLogicLevelIdByUiLevel(_data.UiLevelId);
    AnalyticsController::SetCurrentLevelProperty(_data.UiLevelId);
}

std::optional<std::array<TerrainThemeInfo, 2>> RaceUserComponent::GetCurProgressTerrainTheme() {
    // Built once and then reused; while the level table is missing the list stays empty and the
    // next call tries again.
    if (ThemeInfoList.empty()) ClassifyTerrainTheme();
    for (std::size_t i = 0; i < ThemeInfoList.size(); ++i) {
        const auto [first, last] = ThemeInfoList[i].LvRanges;
        // Both ends of the range belong to it. After the last theme the first follows, and a lone
        // theme is its own successor.
        if (first <= _data.LogicLevelId && _data.LogicLevelId <= last)
            return std::array{ThemeInfoList[i], ThemeInfoList[(i + 1) % ThemeInfoList.size()]};
    }
    return std::nullopt;
}

void RaceUserComponent::ClassifyTerrainTheme() {
    const auto levels = GameLuncherEntry::DataTable->GetDataTable<DRRaceLevel>();
    if (!levels) return;
    for (const auto& level : levels->Rows()) {
        // A new run starts whenever the name differs from the row before, so the rows must come in
        // level order. Levels 0 to 2 with A, 3 and 4 with B and 5 with A give the runs 0-2, 3-4
        // and 5-5.
        if (ThemeInfoList.empty() || ThemeInfoList.back().ThemeIconName != level->CurrentName) {
            ThemeInfoList.push_back({{level->Id, level->Id}, level->CurrentName});
        }
        ThemeInfoList.back().LvRanges[1] = level->Id;
    }
}

}  // namespace rt::VyRace
