#pragma once

#include <string>
#include <string_view>

#include "race/builder/config/BlockTypes.h"

namespace rt::VyRace {

/// The race mode's analytics events. Each operation builds one from the race's current state and sends it. When
/// something it reads is missing it logs an error and sends nothing; it never throws.
struct AnalyticsLog {
    /// The last race was given up from the pause form.
    static inline bool IsClickFinishGameBtn = false;
    /// Gold picked up on the road in this race and not yet reported.
    static inline int InRoadGetGoldCount = 0;

    static void game_start();
    static void game_continue();
    /// 1 when an opponent has been found, 2 when the race begins.
    static void game_progress(int progressType);
    static void CheckSafePoint(int safePointIndex);
    static void ReachTheFinishLine();
    static void game_complete(bool isFirst, bool isMainReward);
    static void game_unlock(int completedLv);
    static void game_fail();
    static void game_foul();
    static void game_revive(bool isUse, bool isAuto);

    static void item_get_add_glod_Success(int addCount);
    /// Adds to the road's gold; or, with `sendAnalytics`, reports the sum and clears it.
    static void item_get_add_glod_Road(int addCount, bool sendAnalytics);
    /// `blockTab` is the index of the tab bar's current tab.
    static void item_get_block(int id, bool isShop, bool isAdBuy, int blockType, int blockTab);
    static void item_get_skin(int id, int skinIndex, bool isAdBuy, int itemtype1);
    /// `fromId` is 2 for a skin and 3 for a block.
    static void item_get_cost_glod(int fromId, int costCount);

    static void ui_open(std::string_view uiName);
    /// Reports the palette's page unless it is the one reported last.
    static void SwitchBuildPackage(BlockTab curTab, int subType);
    static void ResetBuildPackageLog();
    static void element_use(int blockId);
    static void develop_levelup(int blockId);

    static void activity_start();
    static void activity_start_guide(std::string_view activityParams);
    static void activity_start_switchCarport(int carportIndex);
    /// Once for each installation.
    static void activity_start_join_combat_mode();

    /// The level has been completed, but the record has not moved on to the next.
    static bool IsContinueSaveLv(int nowUILevel);
    /// The joined blocks' ids as bodies, wheels, specials and others, such as "_1001_2001,2001_0_3005".
    static std::string GetUsedCarBlockAnswer();
};

}  // namespace rt::VyRace
