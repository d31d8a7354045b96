#pragma once

#include <string>

#include "combat/data/CarLayout.h"

namespace rt::Combat {

/// What is reported of a fight, won or not. Moves are the player's.
struct FightStatistics {
    float Duration = 0;  ///< seconds, with the countdown
    int HurtEnemy = 0;
    int DamageByWall = 0;
    int DamageByEnemy = 0;
    int LeftMoveCount = 0;
    double LeftMoveTimeLength = 0;  ///< seconds
    int RightMoveCount = 0;
    double RightMoveTimeLength = 0;  ///< seconds
    CarLayout UsedParts;
};

/// The mode's analytics events; each builder is named as the publisher's event sheet has it.
struct AnalyticsLog {
    static void game_start();
    static void game_continue(float duration, const CarLayout& linkedParts);
    static void game_progress_match_wait_finish();
    static void game_progress_match_preview_finish();
    static void game_complete(const FightStatistics& fight);
    static void game_fail(const FightStatistics& fight);
    static void game_unlock(int multipleValue);
    static void develop_levelup(int partTypeId, int toLv);
    static void develop_unlock(int partTypeId, int toLv, bool isAdUnlock);
    static void ui_open_click_btn(const std::string& btnType);
    /// `filterType` is the index of the palette's tab.
    static void ui_open_buildform(int filterType, int pageIndex);
    static void item_get_unlock_new_part(int partTypeId, bool isInUpgardeForm);
    static void item_get_coin(bool isAdReward, int count);
    static void item_cost_coin(int count);
    static void activity_start_guide_drag_part(const std::string& stepContent);
};

}  // namespace rt::Combat
