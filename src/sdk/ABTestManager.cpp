/*
 * Keeps the remake group in the preferences and passes two other group settings on, one to the
 * preferences and one to the analytics.
 */
#include "sdk/ABTestManager.h"

#include "engine/core/runtime/Random.h"
#include "sdk/analytics/AnalyticsController.h"
#include "sdk/data/PrefsStore.h"

namespace rt {

int ABTestManager::GetRemakeGroup() {
    constexpr int Groups = 2;
    PrefsStore& prefs = PrefsStore::Instance();
    // The key's presence marks the draw as done, so a stored 0 is not drawn again.
    if (!prefs.HasKey(PrefsTag_RemakeGroupTag)) prefs.SetInt(PrefsTag_RemakeGroupTag, Random::Range(0, Groups));
    return prefs.GetInt(PrefsTag_RemakeGroupTag, 0);
}

void ABTestManager::SwitchAdIntervalGroupType(ABTestGroupTypeEnum newType) {
    PrefsStore::Instance().SetInt(PrefsTag_ABTestGroupADInterval, static_cast<int>(newType));
}

void ABTestManager::SetQrtTestGroup() { AnalyticsController::SetABTest1GroupProperty("B"); }

}  // namespace rt
