/*
 * Turns moments of the race into analytics events. The event methods hand Send a lambda that
 * gathers the parameters from the user record, the block placer, the level flow and the settings.
 * It runs inside Send's try block, so a missing source costs that one event and a logged error.
 * Some state outlasts a call: the road gold not yet reported, the palette page reported last, and
 * a stored flag for the combat mode.
 */
#include "race/flow/AnalyticsLog.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "race/builder/placing/BlockPlacer.h"
#include "race/flow/GameProgressMgr.h"
#include "race/flow/data/assets/GameSetting.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/flow/data/tables/DataTableExtensionRace.h"
#include "sdk/analytics/AnalyticsController.h"
#include "shell/GameDateComponent.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {
namespace {

// The sources that SendGold reports as item_type1: this one for a level's reward, the next for the
// sum gathered on the road.
constexpr int LevelGold = 1;
constexpr int RoadGold = 2;
// Names a stored flag. Under another key, installations that have already reported would send the
// event once more.
constexpr std::string_view JoinedCombatKey = "activity_start_join_combat_mode";

// SwitchBuildPackage looks a tab up with at(), which throws for a missing entry, and Send then
// drops the event. A new BlockTab therefore needs a row here.
const std::map<BlockTab, std::string> BuildPackageMainNameMap{
    {BlockTab::All, "全部"},   {BlockTab::Wheel, "轮胎"},   {BlockTab::Body, "车体"},
    {BlockTab::Block, "模块"}, {BlockTab::Special, "功能"}, {BlockTab::Item, "加速"},
};

// The sub type -1 sets this apart from a real page, so that even {All, 0} counts as new after a
// reset.
constexpr std::pair NoPage{BlockTab::All, -1};
std::pair reportedPage = NoPage;

/// Gives up on the event when something that it reads is missing.
template <class TPointer>
auto& Need(const TPointer& pointer, std::string_view what) {
    // Whatever tests as a bool and can be dereferenced fits, raw and smart pointers alike. Inside
    // a builder lambda the throw ends in Send's catch.
    if (!pointer) throw std::runtime_error(fmt::format("there is no {}", what));
    return *pointer;
}

// Takes a callable rather than finished parameters, so that an exception thrown while they are
// gathered is caught here too. The game name is added last, to what the builder returned, which is
// why the builders leave it out.
template <class TBuild>
void Send(const char* eventName, std::string_view errorPrefix, TBuild build, const char* gameName = "竞速") {
    try {
        EventParams params = build();
        params.Add("game_name", gameName);
        AnalyticsController::Event(eventName, params);
    } catch (const std::exception& error) {
        Log::Error("{}{}", errorPrefix, error.what());
    }
}

RaceUserComponent& User() { return Need(GameLuncherEntry::UserRacing, "race record"); }

BlockPlacer& Placer() { return Need(BlockPlacer::TryInstance(), "block placer"); }

// There is a flow only between GameProgressMgr's Init and Shutdown; outside that time the event is
// given up.
GameFsm& Flow() { return Need(GameProgressMgr::Instance().Fsm, "level flow"); }

// The UI level id, sent as mode_level. GetLevelAnalyticsInfo finds the terrains by the logic level
// id instead, so the two must not be swapped.
int Level() { return User().GetUILevelId(); }

// Measures the state before the current one, so the result depends on when it is called: the flow
// must already have left the state whose duration is wanted.
std::int64_t LastStateDuration() { return Need(Flow().LastState(), "previous state").GetStateDuration(); }

const char* YesNo(bool yes) { return yes ? "是" : "否"; }

const char* Payment(bool isAdBuy) { return isAdBuy ? "广告" : "金币"; }

// Reads as completed only while IsContinueSaveLv holds, that is, while the current level is the
// one completed last.
const char* CompletionText() { return AnalyticsLog::IsContinueSaveLv(Level()) ? "通关后" : "通关前"; }

const char* EntryText() { return AnalyticsLog::IsClickFinishGameBtn ? "重置" : "直接"; }

struct LevelAnalyticsInfo {
    std::string Terrains;
    // Whether the player's blocks suit the terrains of the level, as the terrain map judges it.
    bool BuildSuitsThem = false;
};

// The block ids come from the activated assembly in the user record, whereas GetUsedCarBlockAnswer
// reads the blocks in the placer. One event can thus draw on both.
LevelAnalyticsInfo GetLevelAnalyticsInfo() {
    std::vector<int> blockIds;
    for (const auto& placed : User().ActivatedAssemblySettings()) blockIds.push_back(placed.BlockId);
    const std::vector<int> terrainIds =
        DataTableExtensionRace::GetLevelTerrainIdList(*GameLuncherEntry::DataTable, User().GetCurLogicLevelId());
    const auto& terrains = Need(GameSetting::TryInstance(), "game setting").Terrain2BlockMapInfo();
    return {terrains.GetTerrainAllDesc(terrainIds), terrains.IsUseRigthBlock(terrainIds, blockIds, true)};
}

// Shared by both ways of gaining gold. An amount of 0 is sent like any other.
void SendGold(int source, int amount) {
    Send("item_get", "UniversalAnalyticsLog ,item_get_add_glod , e=", [=] {
        return EventParams{{"item_game", "banknote"}, {"item_type1", source}, {"item_number", amount}, {"mode_level", Level()}};
    });
}

}  // namespace

void AnalyticsLog::game_start() {
    Send("game_start", "UniversalAnalyticsLog ,game_start , e=", [] {
        return EventParams{{"mode_level", Level()}, {"activity_param1", CompletionText()}, {"activity_param2", EntryText()}};
    });
}

void AnalyticsLog::game_continue() {
    Send("game_continue", "UniversalAnalyticsLog ,game_continue , e=", [] {
        // Everything is read before anything is sent, so one missing source, say the block placer,
        // costs the whole event instead of leaving gaps in it.
        const LevelAnalyticsInfo level = GetLevelAnalyticsInfo();
        return EventParams{{"mode_level", Level()},
                           {"_duration", LastStateDuration()},
                           {"activity_mode1", level.Terrains},
                           {"activity_mode2", YesNo(level.BuildSuitsThem)},
                           {"activity_param1", CompletionText()},
                           {"activity_param2", EntryText()},
                           {"mode_level_answer", GetUsedCarBlockAnswer()}};
    });
}

void AnalyticsLog::game_progress(int progressType) {
    // A type other than 1 or 2 still sends the event, with an empty name.
    const char* name = progressType == 1 ? "匹配完成" : progressType == 2 ? "开始游戏" : "";
    Send("game_progress", "UniversalAnalyticsLog , game_progress , e=", [=] {
        return EventParams{{"activity_name", name}, {"mode_level", Level()}};
    });
}

// Goes out under the same event name as game_progress(); activity_name tells the two apart.
void AnalyticsLog::CheckSafePoint(int safePointIndex) {
    Send("game_progress", "UniversalAnalyticsLog , CheckSafePoint , e=", [=] {
        return EventParams{{"activity_name", "关卡点位"}, {"mode_level", Level()}, {"mode_level_progress", safePointIndex}};
    });
}

// Shares its event name with game_complete() below, which reports the reward; here activity_name
// stands for the arrival.
void AnalyticsLog::ReachTheFinishLine() {
    Send("game_complete", "UniversalAnalyticsLog ,ReachTheFinishLine , e=", [] {
        return EventParams{{"activity_name", "到达终点"}, {"mode_level", Level()}};
    });
}

void AnalyticsLog::game_complete(bool isFirst, bool isMainReward) {
    Send("game_complete", "UniversalAnalyticsLog ,game_complete , e=", [=] {
        const LevelAnalyticsInfo level = GetLevelAnalyticsInfo();
        // Looked up by its key and not as the last state, so the result does not depend on which
        // state came just before. Without it the duration is sent as -1 and the event still goes
        // out, unlike with Need.
        const auto* playing = Flow().GetState(GameFsmState::GameFsmStatePlaying);
        return EventParams{{"activity_name", "关卡奖励"},
                           {"mode_level", Level()},
                           {"_duration", playing ? playing->GetStateDuration() : std::int64_t{-1}},
                           {"mode_level_score", isFirst ? 1 : 2},
                           {"activity_mode3", YesNo(GameProgressMgr::Instance().IsUseCarAccelerator)},
                           {"mode_level_progress", User().Data().RestartCount},
                           {"activity_mode1", level.Terrains},
                           {"activity_mode2", YesNo(level.BuildSuitsThem)},
                           {"activity_param2", isMainReward ? "翻倍领取" : "普通领取"},
                           {"mode_level_answer", GetUsedCarBlockAnswer()}};
    });
}

void AnalyticsLog::game_unlock(int completedLv) {
    Send("game_unlock", "UniversalAnalyticsLog ,game_unlock , e=", [=] {
        // Completing level 4 unlocks level 5, so 4 is sent as 5. The number comes from the
        // argument, which keeps it independent of whether the record has moved on yet.
        return EventParams{{"mode_level", completedLv + 1},
                           {"_active_duration", Need(GameLuncherEntry::Date, "play time").GetTotalGamePlayTime()}};
    });
}

void AnalyticsLog::game_fail() {
    Send("game_fail", "UniversalAnalyticsLog ,game_fail , e=", [] {
        return EventParams{{"mode_level", Level()}, {"_duration", LastStateDuration()}};
    });
}

void AnalyticsLog::game_foul() {
    Send("game_foul", "UniversalAnalyticsLog ,game_foul , e=", [] { return EventParams{{"mode_level", Level()}}; });
}

void AnalyticsLog::game_revive(bool isUse, bool isAuto) {
    Send("game_revive", "UniversalAnalyticsLog ,game_revive , e=", [=] {
        return EventParams{{"mode_level", Level()}, {"activity_param1", YesNo(isUse)}, {"activity_param2", isAuto ? "自动" : "手动"}};
    });
}

void AnalyticsLog::item_get_add_glod_Success(int addCount) { SendGold(LevelGold, addCount); }

void AnalyticsLog::item_get_add_glod_Road(int addCount, bool sendAnalytics) {
    // A report ignores `addCount`: pick-ups of 5 and 3 followed by a report send one event with 8.
    // The sum is taken and cleared in one step, so a later report cannot count it again.
    if (sendAnalytics) return SendGold(RoadGold, std::exchange(InRoadGetGoldCount, 0));
    InRoadGetGoldCount += addCount;
}

// Blocks, skins and gold all go out as item_get, and item_game tells them apart: item, skin or
// banknote. A `blockTab` of 0 is reported as the page of all blocks, any other index as the
// block's own page.
void AnalyticsLog::item_get_block(int id, bool isShop, bool isAdBuy, int blockType, int blockTab) {
    Send("item_get", "UniversalAnalyticsLog ,item_get_block , e=", [=] {
        return EventParams{{"item_id", id},
                           {"item_game", "item"},
                           {"activity_param2", isShop ? "商店" : "首页"},
                           {"activity_param1", Payment(isAdBuy)},
                           {"item_type1", blockType},
                           {"activity_param3", blockTab != 0 ? "自己页面" : "全部页面"},
                           {"mode_level", Level()}};
    });
}

void AnalyticsLog::item_get_skin(int id, int skinIndex, bool isAdBuy, int itemtype1) {
    Send("item_get", "UniversalAnalyticsLog ,item_get_skin , e=", [=] {
        return EventParams{{"item_id", id},           {"item_game", "skin"},
                           {"item_type2", skinIndex}, {"activity_param1", Payment(isAdBuy)},
                           {"item_type1", itemtype1}, {"mode_level", Level()}};
    });
}

// The cost is sent as given, without a change of sign; the event name item_cost is what marks it
// as spending.
void AnalyticsLog::item_get_cost_glod(int fromId, int costCount) {
    Send("item_cost", "UniversalAnalyticsLog ,item_get_cost_glod , e=", [=] {
        return EventParams{{"item_game", "banknote"}, {"item_type1", fromId}, {"item_number", costCount}, {"mode_level", Level()}};
    });
}

void AnalyticsLog::ui_open(std::string_view uiName) {
    // The parameters get a string of their own, independent of the caller's buffer.
    Send("ui_open", "UniversalAnalyticsLog , ui_open , e=", [=] { return EventParams{{"ui_name", std::string(uiName)}}; });
}

void AnalyticsLog::SwitchBuildPackage(BlockTab curTab, int subType) {
    const std::pair page{curTab, subType};
    // Stores the new page and compares the old one in a single step. Opening Wheel 0, Wheel 0,
    // Body 0 and Wheel 0 in turn sends three events, since only the immediate repeat is skipped.
    if (std::exchange(reportedPage, page) == page) return;
    Send("ui_open", "SwitchBuildPackage , ui_open , e=", [=] {
        return EventParams{
            {"ui_name", "页签页面"}, {"ui_mode", BuildPackageMainNameMap.at(curTab)}, {"activity_mode", std::to_string(subType)}};
    });
}

// GameProgressMgr::StartGame calls this, so that the page seen last before a race is reported
// again when it is next opened.
void AnalyticsLog::ResetBuildPackageLog() { reportedPage = NoPage; }

void AnalyticsLog::element_use(int blockId) {
    Send("element_use", "UniversalAnalyticsLog , element_use , e=", [=] {
        return EventParams{{"ui_name", "item"}, {"element_name", std::to_string(blockId)}};
    });
}

void AnalyticsLog::develop_levelup(int blockId) {
    Send("develop_levelup", "UniversalAnalyticsLog ,develop_levelup , e=", [=] {
        return EventParams{{"develop_name", "改装"}, {"item_id", blockId}, {"mode_level", Level()}};
    });
}

void AnalyticsLog::activity_start() {
    Send("activity_start", "UniversalAnalyticsLog ,activity_start , e=", [] {
        std::vector<BlockDataForCar> blocks;
        Placer().GetBlocksForCar(blocks);
        // The count is sent as text: four wheels among ten blocks give "4", and a car without
        // wheels still sends "0".
        const auto wheels =
            std::ranges::count_if(blocks, [](const BlockDataForCar& block) { return block.Config->Type == BlockType::Wheel; });
        return EventParams{{"activity_param1", std::to_string(wheels)}, {"activity_name", "start1"}};
    });
}

void AnalyticsLog::activity_start_guide(std::string_view activityParams) {
    Send("activity_start", "UniversalAnalyticsLog , activity_start_guide , e=", [=] {
        return EventParams{{"activity_name", "引导"}, {"activity_param1", std::string(activityParams)}};
    });
}

void AnalyticsLog::activity_start_switchCarport(int carportIndex) {
    Send("activity_start", "UniversalAnalyticsLog ,switchCarport , e=", [=] {
        // The index counts from 0 and the event from 1, so the first carport is sent as "1".
        return EventParams{{"activity_name", "车库"}, {"activity_param1", std::to_string(carportIndex + 1)}};
    });
}

void AnalyticsLog::activity_start_join_combat_mode() {
    // A missing key reads as 0 and lets the first call through. The flag is stored before the
    // event is sent, so it goes out at most once.
    if (Storage::Prefs().GetInt(JoinedCombatKey, 0) > 0) return;
    Storage::Prefs().SetInt(JoinedCombatKey, 1);
    // The one event that replaces Send's default game name.
    Send(
        "activity_start", "DiraziVuvuzuv AnalyticsLog activity_start_join_combat_mode , e=",
        [] {
            return EventParams{{"mode_level", Level()}, {"activity_name", "进入战斗模式"}};
        },
        "战斗");
}

bool AnalyticsLog::IsContinueSaveLv(int nowUILevel) {
    // -1 stands for no completed level and must not match. With level 4 completed last, 4 gives
    // true and 5 gives false.
    const int completed = User().GetLastComplatedLv();
    return completed != -1 && completed == nowUILevel;
}

std::string AnalyticsLog::GetUsedCarBlockAnswer() {
    constexpr std::array ListedTabs{BlockTab::Body, BlockTab::Wheel, BlockTab::Special};
    std::array<std::vector<int>, ListedTabs.size() + 1> idsByTab;  // the last list takes every other tab
    for (const auto& block : Placer().GetValidBlocs()) {
        // An entry without a block or configuration throws, and the event that asked for the
        // answer is dropped.
        const BlockSo& config = Need(Need(block, "block").Config, "block configuration");
        // The position found is the list's index: Body 0, Wheel 1, Special 2. For another tab
        // `find` returns the end, which gives 3, the extra list.
        idsByTab[std::ranges::find(ListedTabs, config.Tab) - ListedTabs.begin()].push_back(config.Id);
    }
    std::string answer;
    for (std::vector<int>& ids : idsByTab) {
        // Sorted so that the same blocks give the same text in whatever order they are listed.
        // Duplicates stay in.
        std::ranges::sort(ids);
        // An empty list is written as 0 to keep the four positions fixed. Bodies 1002 and 1001
        // with wheel 2001 and nothing else give "_1001,1002_2001_0_0".
        answer += ids.empty() ? "_0" : fmt::format("_{}", fmt::join(ids, ","));
    }
    return answer;
}

}  // namespace rt::VyRace
