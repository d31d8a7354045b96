/*
 * Translates moments of the fight mode into named analytics events with their parameters. Most
 * builders go through `Send`, which adds the game's name to whatever they pass; the progress
 * events go to the controller directly and carry no such entry. Fights, gold and progress each
 * have a helper that fixes the common parameters, so that their events differ only in name and
 * values. The keys and the Chinese labels are part of the reported data, not texts for the player.
 */
#include "combat/AnalyticsLog.h"

#include <fmt/format.h>

#include <array>

#include "combat/data/CarPartIds.h"
#include "combat/data/CombatUserComponent.h"
#include "engine/core/Log.h"
#include "sdk/analytics/AnalyticsController.h"
#include "shell/GameDateComponent.h"
#include "shell/GameLuncherEntry.h"

namespace rt::Combat {
namespace {

// Indexed by the tab number of `ui_open_buildform`, so the order must follow the tabs: 0 is "全部"
// and 2 is "车头".
constexpr std::array mFilterTypeStrArray{"全部", "车轮", "车头", "车厢", "武器", "加速器"};

// Read at the moment of sending. An event sent after `CurLv` has moved on is booked under the new
// level.
EventParams::Entry ModeLevel() { return {"mode_level", CombatUserComponent::Instance().Data.CurLv}; }

void Send(const std::string& eventName, EventParams params) { AnalyticsController::Event(eventName, params.Add("game_name", "战斗")); }

void SendProgress(const char* activity) { AnalyticsController::Event("game_progress", {ModeLevel(), {"activity_name", activity}}); }

/// One group of ids for each type of part, as in "1001001_2001001,2001001_0_4001001_0_".
std::string PartsByType(const CarLayout& parts) {
    using enum CarPartTypeEnum;
    // The order of the type list fixes the place of each group, and an absent type keeps its place
    // with a 0. In the example above, one body, two equal wheels, no box, one weapon and no tool
    // give five groups, each closed by an underscore, the last one too.
    std::string text;
    for (const CarPartTypeEnum type : {MainBody, Wheel, Box, Weapon, Tool}) {
        std::string group;
        for (const auto& part : parts) {
            if (PartTypeOfLvId(part.CarPartLvId) == type) group += fmt::format("{}{}", group.empty() ? "" : ",", part.CarPartLvId);
        }
        text += (group.empty() ? "0" : group) + "_";
    }
    return text;
}

void SendFight(const std::string& eventName, const FightStatistics& fight, int firstCount, int secondCount) {
    std::string usedParts;
    // Unlike `PartsByType` this keeps the order of the layout and ends each id with a comma: parts
    // 2001001 and 4001001 give "2001001,4001001,".
    for (const auto& part : fight.UsedParts) usedParts += fmt::format("{},", part.CarPartLvId);
    // `firstCount` and `secondCount` have no fixed side, since the caller decides which move count
    // comes first. The time lengths always go right, then left.
    Send(eventName, {ModeLevel(),
                     {"_duration", fight.Duration},
                     {"model_level_param1", fight.HurtEnemy},
                     {"model_level_param2", fight.DamageByWall},
                     {"model_level_param3", fight.DamageByEnemy},
                     {"activity_step_old", firstCount},
                     {"activity_step_old2", secondCount},
                     {"mode_level_answer", usedParts},
                     {"model_level_param5", fight.RightMoveTimeLength},
                     {"model_level_param6", fight.LeftMoveTimeLength}});
}

void SendGold(const std::string& eventName, int itemType, int count) {
    Send(eventName, {ModeLevel(), {"item_game", "金币"}, {"item_type1", itemType}, {"item_number", count}});
}

}  // namespace

void AnalyticsLog::game_start() { Send("game_start", {ModeLevel()}); }

void AnalyticsLog::game_continue(float duration, const CarLayout& linkedParts) {
    Send("game_continue", {ModeLevel(), {"_duration", duration}, {"mode_level_answer", PartsByType(linkedParts)}});
}

void AnalyticsLog::game_progress_match_wait_finish() { SendProgress("匹配完成"); }

void AnalyticsLog::game_progress_match_preview_finish() { SendProgress("开始游戏"); }

// The two events take the move counts in opposite orders.
void AnalyticsLog::game_complete(const FightStatistics& fight) {
    SendFight("game_complete", fight, fight.RightMoveCount, fight.LeftMoveCount);
}
void AnalyticsLog::game_fail(const FightStatistics& fight) { SendFight("game_fail", fight, fight.LeftMoveCount, fight.RightMoveCount); }

void AnalyticsLog::game_unlock(int multipleValue) {
    // The cast drops any fraction, so the play time is reported as a whole number.
    const auto playTime = static_cast<std::int64_t>(GameLuncherEntry::Date->GetTotalGamePlayTime());
    Send("game_unlock", {ModeLevel(), {"activity_param3", std::to_string(multipleValue)}, {"_active_duration", playTime}});
}

void AnalyticsLog::develop_levelup(int partTypeId, int toLv) {
    Send("develop_levelup", {{"develop_name", std::to_string(partTypeId)}, {"develop_lv", toLv}, ModeLevel()});
}

void AnalyticsLog::develop_unlock(int partTypeId, int toLv, bool isAdUnlock) {
    // The level is the one reached by the unlock; the last entry tells an unlock by advertisement
    // ("激励") from one by currency ("货币").
    Send("develop_unlock",
         {{"develop_name", std::to_string(partTypeId)}, {"develop_lv", toLv}, ModeLevel(), {"develop_type", isAdUnlock ? "激励" : "货币"}});
}

void AnalyticsLog::ui_open_click_btn(const std::string& btnType) { Send("ui_open", {{"ui_name", btnType}}); }

void AnalyticsLog::ui_open_buildform(int filterType, int pageIndex) {
    // The label is looked up without a further check, so an index outside 0 to 5 is logged here
    // and no event is sent. `std::ssize` is signed, which keeps the comparison with an int free of
    // conversion.
    if (filterType < 0 || filterType >= std::ssize(mFilterTypeStrArray)) {
        return Log::Error("DiraziVuvuzuv AnalyticsLog ui_open_buildform , e=no label for tab {}", filterType);
    }
    Send("ui_open", {{"ui_name", "页签页面"}, {"ui_mode", mFilterTypeStrArray[filterType]}, {"activity_mode", std::to_string(pageIndex)}});
}

void AnalyticsLog::item_get_unlock_new_part(int partTypeId, bool isInUpgardeForm) {
    Send("item_get", {ModeLevel(), {"item_id", partTypeId}, {"activity_param3", isInUpgardeForm ? "升级页面" : "组装页面"}});
}

// Coins from an advertisement are sent as item type 2, other gains as 1.
void AnalyticsLog::item_get_coin(bool isAdReward, int count) { SendGold("item_get", isAdReward ? 2 : 1, count); }

// Spending uses type 1 and passes the count on as given; the event name, not a sign, marks it as a
// cost.
void AnalyticsLog::item_cost_coin(int count) { SendGold("item_cost", 1, count); }

void AnalyticsLog::activity_start_guide_drag_part(const std::string& stepContent) {
    Send("activity_start", {{"activity_name", "引导"}, {"activity_param1", stepContent}});
}

}  // namespace rt::Combat
